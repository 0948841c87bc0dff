#pragma once

#include <map>
#include <string>

namespace mg {

/// Serves texts over HTTP on a free port of loopback, on the test's own thread. It suits only bodies that fit
/// into a socket's buffer.
class FileServer final {
public:
    FileServer();
    ~FileServer();
    FileServer(const FileServer&) = delete;
    FileServer& operator=(const FileServer&) = delete;

    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    /// Answers a request, if one has come.
    void serve();

    std::map<std::string, std::string> files;

private:
    int listener_;
    int client_ = -1;
    int port_ = 0;
    std::string request_;
};

}  // namespace mg
