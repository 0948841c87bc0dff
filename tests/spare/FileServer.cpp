/*
 * Answers one HTTP request at a time without blocking: each serve() call picks up what has
 * arrived, and once the request is complete it replies and closes the connection.
 */
#include "spare/FileServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <utility>

#include "core/Utils.h"
#include "engine/base/Error.h"

namespace mg {

FileServer::FileServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* address = reinterpret_cast<sockaddr*>(&place);
    socklen_t size = sizeof place;
    if (bind(listener_, address, size) != 0 || listen(listener_, 1) != 0) throw Error("cannot listen on loopback");
    // No port was set, so the system chose one, which is read back from the bound socket.
    getsockname(listener_, address, &size);
    port_ = ntohs(place.sin_port);
}

FileServer::~FileServer() {
    if (client_ >= 0) close(client_);
    close(listener_);
}

void FileServer::serve() {
    if (client_ < 0) client_ = accept(listener_, nullptr, nullptr);
    std::array<char, 1024> block;
    // With nobody connected client_ is -1, recv fails and the request stays empty.
    if (const ssize_t size = recv(client_, block.data(), block.size(), MSG_DONTWAIT); size > 0) {
        request_.append(block.data(), size);
    }
    // A request may arrive in pieces over several calls; a blank line ends it.
    if (!request_.ends_with("\r\n\r\n")) return;

    // "GET /a HTTP/1.1" splits into three, and "/a" with its slash is the key.
    const auto file = files.find(Utils::Split(std::exchange(request_, {}), " ").at(1));
    const std::string body = file == files.end() ? "not here" : file->second;
    const std::string reply = fmt::format("HTTP/1.0 {}\r\nContent-Length: {}\r\n\r\n{}",
                                          file == files.end() ? "404 Not Found" : "200 OK", body.size(), body);
    send(client_, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(std::exchange(client_, -1));
}

}  // namespace mg
