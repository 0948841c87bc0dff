#pragma once

namespace mg {

class Log;

/// Writes one debug line, formatted as `printf` does.
[[gnu::format(printf, 2, 3)]] void log_line(const Log& log, const char* format, ...);

}  // namespace mg
