#pragma once

#include <algorithm>

#include "engine/base/Color.h"

namespace mg {

/// The colour that lies a share of the way from one to another; beyond either end, that end's.
constexpr Color mix(Color from, Color to, double share) {
    const auto channel = [within = std::clamp(share, 0.0, 1.0)](int start, int end) {
        return static_cast<std::uint8_t>(start + (end - start) * within + 0.5);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace mg
