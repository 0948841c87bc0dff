/*
 * Runs one client connection on libwebsockets. The constructor starts it, `send` queues a text and
 * asks for a chance to write, and `poll` gives the library its turns, in which it calls back to
 * record events, gather fragments and write queued texts. The library holds this object's address
 * as its user pointer, so the object must stay where it is.
 */
#include "spare/console/WebSocket.h"

#include <libwebsockets.h>

#include <utility>

#include "engine/base/Error.h"

namespace mg {
namespace {

// A full queue drops the new text, not the oldest.
constexpr std::size_t kMostQueued = 4096;
constexpr std::size_t kLongestMessage = 65536;

}  // namespace

/// Turns the library's call-backs into events. Answering -1 closes the connection.
struct WebSocket::Protocol {
    static int handle(lws* connection, lws_callback_reasons reason, void* user, void* data, std::size_t size) {
        auto* socket = static_cast<WebSocket*>(user);
        if (socket == nullptr) return 0;
        const auto* text = static_cast<const char*>(data);
        switch (reason) {
            case LWS_CALLBACK_CLIENT_ESTABLISHED:
                // Until this is set, `send` drops its texts.
                socket->connection_ = connection;
                socket->events_.push_back({Event::Kind::Open});
                return 0;
            case LWS_CALLBACK_CLIENT_RECEIVE: return socket->receive({text, size}) ? 0 : -1;
            case LWS_CALLBACK_CLIENT_WRITEABLE: return socket->writeNext() ? 0 : -1;
            case LWS_CALLBACK_CLIENT_CLOSED:
                socket->connection_ = nullptr;
                socket->events_.push_back({Event::Kind::Close});
                return 0;
            case LWS_CALLBACK_CLIENT_CONNECTION_ERROR:
                socket->connection_ = nullptr;
                socket->events_.push_back({Event::Kind::Error, text != nullptr ? text : ""});
                return 0;
            default: return 0;
        }
    }

    // The empty entry ends the list for the library.
    static constexpr lws_protocols kList[] = {{.name = "text", .callback = handle}, {}};
};

void WebSocket::Destroy::operator()(lws_context* context) const {
    lws_context_destroy(context);
}

WebSocket::WebSocket(const std::string& host, int port) {
    // This silences the library for the whole process, not just for this socket.
    lws_set_log_level(0, nullptr);
    lws_context_creation_info settings{};
    settings.port = CONTEXT_PORT_NO_LISTEN;
    settings.protocols = Protocol::kList;
    settings.gid = settings.uid = -1;
    context_.reset(lws_create_context(&settings));
    if (!context_) throw Error("cannot start the WebSocket library");

    lws_client_connect_info target{};
    target.context = context_.get();
    target.address = target.host = host.c_str();
    target.port = port;
    target.path = "/";
    target.userdata = this;
    // The error call-back may already have run inside this call and left its event, so one is
    // added only when there is none.
    if (lws_client_connect_via_info(&target) == nullptr && events_.empty()) {
        events_.push_back({Event::Kind::Error, "cannot connect to " + host});
    }
}

void WebSocket::send(std::string text) {
    if (connection_ == nullptr || outbox_.size() >= kMostQueued) return;
    outbox_.push_back(std::move(text));
    lws_callback_on_writable(connection_);
}

std::vector<WebSocket::Event> WebSocket::poll() {
    // A round writes one text, so go on while that gets anywhere.
    for (std::size_t queued = std::string::npos; outbox_.size() < queued;) {
        queued = outbox_.size();
        lws_cancel_service(context_.get());  // Keeps the round from sleeping.
        lws_service(context_.get(), 0);
    }
    return std::exchange(events_, {});
}

bool WebSocket::receive(std::string_view fragment) {
    // A message of exactly 65536 bytes still passes; one byte more gives false, which closes the
    // connection.
    if (incoming_.size() + fragment.size() > kLongestMessage) return false;
    incoming_ += fragment;
    // A message may come in several fragments and becomes an event only with the last.
    if (lws_is_final_fragment(connection_) != 0)
        events_.push_back({Event::Kind::Message, std::exchange(incoming_, {})});
    return true;
}

bool WebSocket::writeNext() {
    if (outbox_.empty()) return true;
    std::string frame = std::string(LWS_PRE, '\0') + outbox_.front();  // The library puts its header in front.
    outbox_.pop_front();
    // One call-back makes one write, so another is asked for while texts remain.
    if (!outbox_.empty()) lws_callback_on_writable(connection_);
    auto* payload = reinterpret_cast<unsigned char*>(frame.data()) + LWS_PRE;
    return lws_write(connection_, payload, frame.size() - LWS_PRE, LWS_WRITE_TEXT) >= 0;
}

}  // namespace mg
