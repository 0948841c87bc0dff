/*
 * Carries log lines out over a socket and brings commands in. A timer polls the socket and hands
 * its events to the handlers; the first opening puts a mirror into the log, which feeds both the
 * former sink and the socket. The mirror outlasts the connection, so lines are still numbered and
 * logged without one.
 */
#include "spare/console/ClientWebSocket.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "spare/console/DeveloperConsole.h"

namespace mg {

ClientWebSocket::ClientWebSocket(Engine& engine, const DeveloperConsole& console)
    : log_(engine.log()), console_(console), pollTimer_(engine) {
    init();
    pollTimer_.start(0, [this](double) { poll(); });
}

ClientWebSocket::~ClientWebSocket() {
    if (_print) log_.exchangeSink(std::move(_print));
}

void ClientWebSocket::init() {
    if (console_.settings.enabled) socket.emplace(console_.settings.host, console_.settings.port);
}

void ClientWebSocket::poll() {
    // Switching the setting on again does not reconnect; that takes a call of `init()`.
    if (!console_.settings.enabled) socket.reset();
    if (!socket) return;
    for (const auto& [kind, text] : socket->poll()) {
        switch (kind) {
            case WebSocket::Event::Kind::Open: on_open(); break;
            case WebSocket::Event::Kind::Message: on_message(text); break;
            case WebSocket::Event::Kind::Close: on_close(); break;
            case WebSocket::Event::Kind::Error: on_error(text); break;
        }
    }
}

void ClientWebSocket::on_open() {
    log_.debug("ClientWebSocket:on_open");
    // After a reconnection the mirror is still in place. Taking the sink again would make `_print`
    // the mirror itself, which would then call itself without end.
    if (_print) return;
    _print = log_.exchangeSink([this](Log::Level level, std::string_view line) { mirror(level, line); });
}

void ClientWebSocket::on_message(const std::string& text) {
    log_.debug("comd:" + text);
    console_.run(text);
}

void ClientWebSocket::mirror(Log::Level level, std::string_view line) {
    std::string numbered = fmt::format("[{}] {}", ++_pnum, line);
    // Printed first, since the send moves the text away.
    _print(level, numbered);
    if (socket) socket->send(std::move(numbered));
}

}  // namespace mg
