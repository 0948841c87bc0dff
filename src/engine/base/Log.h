#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

namespace mg {

/// Where the game's printed lines go, and the error hook that every call-back runs under.
class Log {
public:
    enum class Level { Debug, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    explicit Log(Sink sink) : sink_(std::move(sink)) {}

    /// A sink that writes errors to standard error, and debug lines too when `verbose`. A line that cannot be written
    /// is lost without a word. From then on the process ignores SIGPIPE, and a closed standard error leads nowhere.
    static Sink terminal(bool verbose);

    /// Sends the lines elsewhere from now on, and gives the sink that had them.
    Sink exchangeSink(Sink sink) { return std::exchange(sink_, std::move(sink)); }

    /// A line for developers, which players do not see.
    void debug(std::string_view line) const { sink_(Level::Debug, line); }

    /// A line that always shows: something went wrong and was worked around.
    void error(std::string_view line) const { sink_(Level::Error, line); }

    /// The error hook: prints the text and the stack trace between two rules.
    void report(const std::exception& exception);

    /// Prints what `report` would as debug lines, and does not count it: for an error that the player is told of in
    /// one line elsewhere, whose trace is for developers.
    void explain(const std::exception& exception) const;

    /// How often the error hook has run.
    int reportCount() const { return reportCount_; }

    /// Runs a call-back; an exception ends it and is reported, and the caller goes on.
    template <typename Callback>
    void guard(Callback&& callback) {
        try {
            callback();
        } catch (const std::exception& exception) {
            report(exception);
        }
    }

private:
    Sink sink_;
    int reportCount_ = 0;
};

}  // namespace mg
