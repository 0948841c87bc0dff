/*
 * Runs the console's client against a real WebSocket server in the same process and thread. The
 * server keeps the frames it receives, and the fixture lets it and the engine take turns until an
 * expected line or connection state turns up. Log lines reach the server with a number in front;
 * commands go the other way, and their echo and answer come back numbered too.
 */
#include <libwebsockets.h>

#include "engine/base/Owned.h"
#include "spare/Patience.h"
#include "spare/console/AppMessages.h"
#include "spare/console/ClientWebSocket.h"
#include "spare/console/DeveloperConsole.h"
#include "support/SceneFixture.h"

namespace mg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The developer's end, on a free port of loopback.
class ConsoleServer final {
public:
    // Port 0 makes the system pick a free port, which port() reads back. The empty protocol ends
    // the list, -1 keeps the process's user and group, and the user pointer leads handle() back to
    // this object.
    ConsoleServer() {
        static constexpr lws_protocols kProtocols[] = {{.name = "text", .callback = handle}, {}};
        lws_set_log_level(0, nullptr);
        lws_context_creation_info settings{};
        settings.iface = "127.0.0.1";
        settings.options = LWS_SERVER_OPTION_DISABLE_IPV6;
        settings.protocols = kProtocols;
        settings.gid = settings.uid = -1;
        settings.user = this;
        context_.reset(lws_create_context(&settings));
    }

    int port() const { return lws_get_vhost_listen_port(lws_get_vhost_by_name(context_.get(), "default")); }
    bool isConnected() const { return client_ != nullptr; }
    void stop() { context_.reset(); }

    void serve() {
        if (!context_) return;
        // Without this wake-up lws_service could wait for traffic and hold up the only thread.
        lws_cancel_service(context_.get());
        lws_service(context_.get(), 0);
    }

    // Needs a connected client. The text waits until the library reports that the socket can be
    // written to, so a second call before that replaces the first.
    void send(const std::string& text) {
        // lws_write puts the frame's header into the LWS_PRE bytes ahead of the text.
        outgoing_ = std::string(LWS_PRE, ' ') + text;
        lws_callback_on_writable(client_);
    }

    std::vector<std::string> received;

private:
    static int handle(lws* client, lws_callback_reasons reason, void*, void* data, std::size_t size) {
        auto& server = *static_cast<ConsoleServer*>(lws_context_user(lws_get_context(client)));
        if (reason == LWS_CALLBACK_ESTABLISHED) server.client_ = client;
        if (reason == LWS_CALLBACK_CLOSED) server.client_ = nullptr;
        if (reason == LWS_CALLBACK_RECEIVE) server.received.emplace_back(static_cast<char*>(data), size);
        if (reason == LWS_CALLBACK_SERVER_WRITEABLE && !server.outgoing_.empty()) {
            std::string frame = std::exchange(server.outgoing_, {});
            lws_write(client, reinterpret_cast<unsigned char*>(&frame[LWS_PRE]), frame.size() - LWS_PRE,
                      LWS_WRITE_TEXT);
        }
        return 0;
    }

    lws* client_ = nullptr;
    std::string outgoing_;
    // Declared last and so destroyed first: closing the connection calls handle(), which still
    // writes to client_.
    Owned<lws_context, lws_context_destroy> context_;
};

class Console : public SceneFixture {
protected:
    void exchange() {
        server.serve();
        step();
    }
    bool until(const std::function<bool()>& done) {
        return repeatUntil([this] { exchange(); }, done);
    }
    bool untilLogged(const std::string& text) {
        return until([&] { return log.debugText.find(text) != std::string::npos; });
    }

    // The server comes first because the console's settings ask for its port.
    ConsoleServer server;
    DeveloperConsole console{engine, {.enabled = true, .port = server.port()}};
};

TEST_F(Console, MirrorsNumberedLinesAndRunsOnlyItsOwnCommands) {
    {
        const ClientWebSocket client(engine, console);
        ASSERT_TRUE(untilLogged("ClientWebSocket:on_open"));
        log.debug("first");
        log.error("second");
        server.send("status");
        // Two log lines, the command's echo and its answer make 4; the next command adds 2 more.
        ASSERT_TRUE(until([&] { return server.received.size() == 4; }));
        server.send("rm -rf .");
        ASSERT_TRUE(until([&] { return server.received.size() == 6; }));
        EXPECT_THAT(server.received, ElementsAre("[1] first", "[2] second", "[3] comd:status", HasSubstr("1 nodes"),
                                                 "[5] comd:rm -rf .", HasSubstr("unknown command")));
        EXPECT_EQ(log.errorText, "[2] second\n");

        server.stop();
        EXPECT_TRUE(untilLogged("[7] ClientWebSocket:on_close"));
    }
    log.debugText.clear();
    log.debug("plain again");
    EXPECT_EQ(log.debugText, "plain again\n");
}

TEST_F(Console, IsConnectedOnlyWhileItsSettingIsOn) {
    console.settings.enabled = ConsoleSettings().enabled;
    ClientWebSocket client(engine, console);
    for (int round = 0; round < 100; ++round) exchange();
    EXPECT_FALSE(server.isConnected());

    console.settings.enabled = true;
    // Switching on takes a new init(), while switching off is noticed as the frames go by.
    client.init();
    EXPECT_TRUE(until([&] { return server.isConnected(); }));
    console.settings.enabled = false;
    EXPECT_TRUE(until([&] { return !server.isConnected(); }));
}

TEST_F(Console, ReportsAnEndpointThatIsNotThere) {
    server.stop();
    const ClientWebSocket client(engine, console);
    EXPECT_TRUE(untilLogged("ClientWebSocket:on_error"));
}

TEST_F(Console, TheRemoteDebuggerReachesItOnlyWhileItIsOn) {
    const AppMessages messages(log, console, {});
    // With the @ in front the text is only logged, even though the console is on.
    messages.OnRemoteDebugger("@help");
    console.settings.enabled = false;
    messages.OnRemoteDebugger("help");
    EXPECT_EQ(log.debugText, ">@help\n>help\n");
    console.settings.enabled = true;
    messages.OnRemoteDebugger("help\n");
    EXPECT_THAT(log.debugText, HasSubstr("timers: "));
}

}  // namespace
}  // namespace mg
