#pragma once

#include <optional>

#include "core/Timer.h"
#include "engine/base/Log.h"
#include "spare/console/WebSocket.h"

namespace mg {

class DeveloperConsole;

/// The developer console's line to a developer's machine: it mirrors every logged line, numbered, and takes
/// commands. It is connected only while the console's setting is on.
class ClientWebSocket final {
public:
    ClientWebSocket(Engine& engine, const DeveloperConsole& console);
    /// Takes the mirror off the log.
    ~ClientWebSocket();
    ClientWebSocket(const ClientWebSocket&) = delete;
    ClientWebSocket& operator=(const ClientWebSocket&) = delete;

    /// Connects afresh.
    void init();

private:
    void poll();
    void on_open();
    void on_message(const std::string& text);
    void on_close() const { log_.debug("ClientWebSocket:on_close"); }
    void on_error(const std::string& problem) const { log_.debug("ClientWebSocket:on_error " + problem); }
    void mirror(Log::Level level, std::string_view line);

    Log& log_;
    const DeveloperConsole& console_;
    std::optional<WebSocket> socket;
    int _pnum = 0;     ///< The lines mirrored so far.
    Log::Sink _print;  ///< Where the lines went before the mirror; empty until there is one.
    timer pollTimer_;
};

}  // namespace mg
