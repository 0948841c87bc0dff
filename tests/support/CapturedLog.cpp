/*
 * Appends error lines to one text and all others to another.
 */
#include "support/CapturedLog.h"

namespace mg {

CapturedLog::CapturedLog()
    : Log([this](Level level, std::string_view line) {
          (level == Level::Error ? errorText : debugText).append(line).append("\n");
      }) {}

}  // namespace mg
