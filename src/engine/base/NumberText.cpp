/*
 * Formats doubles through fmt; the zero test also catches negative zero, which would print as
 * "-0".
 */
#include "engine/base/NumberText.h"

#include <fmt/core.h>

namespace mg {

std::string numberText(double value) {
    return value == 0 ? "0" : fmt::format("{:.14g}", value);
}

std::string numberText(double value, int decimals) {
    return fmt::format("{:.{}f}", value, decimals);
}

}  // namespace mg
