#pragma once

#include <functional>
#include <string>

namespace mg {

class DeveloperConsole;
class Log;

/// Where a host's messages arrive. Most need no answer: the profile is stored at every step, and a game that is
/// not stepped stands still.
class AppMessages final {
public:
    /// Shows the platform's own message box.
    using MessageBox = std::function<void(const std::string& message, const std::string& title)>;

    AppMessages(Log& log, const DeveloperConsole& console, MessageBox messageBox)
        : log_(log), console_(console), messageBox_(std::move(messageBox)) {}

    void OnQuit() const {}
    void OnUpdateBegin() const {}
    void OnUpdateProgress() const {}
    void OnUpdateEnd() const {}
    void OnEnterBackground() const {}
    void OnEnterForeground() const {}

    /// Logs the text and hands it to the console. One that begins with "@" is chat, and goes no further.
    void OnRemoteDebugger(const std::string& text) const;
    /// Tells the player that the connection is lost.
    void close_connect_message() const { messageBox_("connect fail!", "connect fail!"); }

private:
    Log& log_;
    const DeveloperConsole& console_;
    MessageBox messageBox_;
};

}  // namespace mg
