#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct lws;
struct lws_context;

namespace mg {

/// One WebSocket connection that carries texts. It never waits and has no thread: everything happens in `poll`.
class WebSocket final {
public:
    struct Event {
        enum class Kind { Open, Message, Close, Error };

        Kind kind;
        std::string text;  ///< The message, or what went wrong.
    };

    /// Starts to connect to the root path. A failure comes as an event.
    WebSocket(const std::string& host, int port);

    /// Queues a text; it is dropped unless the connection is open and keeping up.
    void send(std::string text);
    /// Sends and receives what it can, and gives what has happened since the last call.
    std::vector<Event> poll();

private:
    struct Protocol;
    struct Destroy {
        void operator()(lws_context* context) const;
    };

    bool receive(std::string_view fragment);
    bool writeNext();

    lws* connection_ = nullptr;  ///< Null unless it is open.
    std::deque<std::string> outbox_;
    std::string incoming_;
    std::vector<Event> events_;
    std::unique_ptr<lws_context, Destroy> context_;  ///< Last, since its end still reports to the members above.
};

}  // namespace mg
