#include "engine/base/Log.h"

#include <fmt/core.h>

#include "engine/base/Error.h"

namespace mg {

Log::Sink Log::terminal(bool verbose) {
    return [verbose](Level level, std::string_view line) {
        if (verbose || level == Level::Error) fmt::print(stderr, "{}\n", line);
    };
}

void Log::report(const std::exception& exception) {
    ++reportCount_;
    const auto* ours = dynamic_cast<const Error*>(&exception);
    const StackTrace trace = ours != nullptr ? ours->trace() : StackTrace();
    error(fmt::format("{0}\nERROR: {1}\n\n{2}\n{0}", std::string(40, '-'), exception.what(), trace.text()));
}

}  // namespace mg
