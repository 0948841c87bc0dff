#pragma once

#include <string>
#include <string_view>

namespace mg {

class Engine;

struct ConsoleSettings {
    bool enabled = false;
    std::string host = "127.0.0.1";
    int port = 8001;
};

/// Answers a developer's questions about a running game in the log. A text is only ever looked up in a fixed
/// table of commands, none of which changes the player's data, and it is ignored while the console is off.
class DeveloperConsole final {
public:
    explicit DeveloperConsole(Engine& engine, ConsoleSettings initial = {})
        : settings(std::move(initial)), engine_(engine) {}

    /// "help" lists the commands.
    void run(std::string_view command) const;

    ConsoleSettings settings;

private:
    Engine& engine_;
};

}  // namespace mg
