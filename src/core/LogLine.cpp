/*
 * Formats a line in two passes, one to measure and one to write, and logs it.
 */
#include "core/LogLine.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/base/Log.h"

namespace mg {

void log_line(const Log& log, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // A formatting error returns a negative length, which becomes an empty line.
    std::string line(std::max(0, std::vsnprintf(nullptr, 0, format, arguments)), ' ');
    va_end(arguments);

    // The first pass used up the argument list, so it is started afresh.
    va_start(arguments, format);
    std::vsnprintf(line.data(), line.size() + 1, format, arguments);
    va_end(arguments);
    log.debug(line);
}

}  // namespace mg
