/*
 * Breaks standard error in three ways and lets a log write to it, each time in a child process of
 * its own, which exits with 0 only if it got through all the lines.
 */
#include "engine/base/Log.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/base/Error.h"

namespace mg {
namespace {

// Three kinds of standard error that take nothing.

void closeStandardError() {
    close(STDERR_FILENO);
}

void pipeWithoutReader() {
    int ends[2];
    if (pipe(ends) != 0) std::abort();
    // With no read end left, a write raises SIGPIPE or fails with EPIPE.
    close(ends[0]);
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);
}

void fullDisk() {
    // Every write to this device fails with ENOSPC.
    const int device = open("/dev/full", O_WRONLY);
    if (device < 0) std::abort();
    dup2(device, STDERR_FILENO);
    close(device);
}

TEST(LogDeathTest, ALineThatCannotBeWrittenIsLostAndTheProgramGoesOn) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"closed", closeStandardError}, {"a pipe whose reader has gone", pipeWithoutReader}, {"a full disk", fullDisk}};
    for (const auto& [name, breakStandardError] : cases) {
        // Exit code 0 takes exactly one counted report and a temporary file that is still empty;
        // otherwise the child exits with 3.
        EXPECT_EXIT(
            {
                breakStandardError();
                Log log(Log::terminal(true));
                // A file opened later must not take standard error's place.
                const int file = fileno(std::tmpfile());
                log.debug("a debug line");
                log.error(std::string(100000, 'x'));
                log.guard([] { throw Error("thrown on purpose"); });
                std::exit(log.reportCount() == 1 && lseek(file, 0, SEEK_END) == 0 ? 0 : 3);
            },
            testing::ExitedWithCode(0), "")
            << name;
    }
}

}  // namespace
}  // namespace mg
