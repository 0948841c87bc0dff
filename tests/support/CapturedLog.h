#pragma once

#include <string>

#include "engine/base/Log.h"

namespace mg {

/// A log that keeps its lines for a test to read.
class CapturedLog final : public Log {
public:
    CapturedLog();

    std::string debugText;
    std::string errorText;
};

}  // namespace mg
