#pragma once

#include <memory>
#include <string>

namespace mg {

/// Fetches one HTTP or HTTPS address into memory. It never waits: the transfer advances in `poll`.
class Download final {
public:
    enum class State { Running, Done, Failed };

    /// A body of more than `mostBytes` fails, as does a transfer that stalls or a status of 400 or more.
    Download(const std::string& address, int connectSeconds, std::size_t mostBytes);
    ~Download();
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    State poll();
    /// 0 while the size is unknown.
    int percent() const;
    std::string takeBody() { return std::move(body_); }

private:
    struct Handles;

    static std::size_t append(char* data, std::size_t size, std::size_t count, void* self);

    std::string body_;
    std::size_t mostBytes_;
    State state_ = State::Running;
    std::unique_ptr<Handles> handles_;
};

}  // namespace mg
