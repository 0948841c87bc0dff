#include "engine/base/Log.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "engine/base/Error.h"

namespace mg {
namespace {

/// Writes all of a line, or as much as standard error takes. A full disk, a closed descriptor or a pipe with no
/// reader loses the line and nothing else.
void writeToStandardError(std::string_view line) {
    while (!line.empty()) {
        const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        line.remove_prefix(static_cast<std::size_t>(written));
    }
}

/// The error's text and its stack trace between two rules.
std::string reportText(const std::exception& exception) {
    const auto* ours = dynamic_cast<const Error*>(&exception);
    const StackTrace trace = ours != nullptr ? ours->trace() : StackTrace();
    return fmt::format("{0}\nERROR: {1}\n\n{2}\n{0}", std::string(40, '-'), exception.what(), trace.text());
}

}  // namespace

Log::Sink Log::terminal(bool verbose) {
    // A reader of standard error that has gone away must not take the game with it.
    std::signal(SIGPIPE, SIG_IGN);
    // A closed standard error would hand its number to the next file opened, the profile's lock perhaps, and the
    // lines would be written into that.
    if (fcntl(STDERR_FILENO, F_GETFD) < 0 && errno == EBADF) {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (nowhere >= 0 && nowhere != STDERR_FILENO) {
            dup2(nowhere, STDERR_FILENO);
            close(nowhere);
        }
    }
    return [verbose](Level level, std::string_view line) {
        if (!verbose && level != Level::Error) return;
        std::string text(line);
        text += '\n';
        writeToStandardError(text);
    };
}

void Log::report(const std::exception& exception) {
    ++reportCount_;
    error(reportText(exception));
}

void Log::explain(const std::exception& exception) const {
    debug(reportText(exception));
}

}  // namespace mg
