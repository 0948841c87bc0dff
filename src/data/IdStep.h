#pragma once

#include <span>

namespace mg {

/// A value that holds from one id up to the next step.
struct IdStep {
    int fromId = 0;
    int value = 0;
};

/// The value of the last step at or below an id. The steps ascend; an id below the first gives 0.
constexpr int stepValue(std::span<const IdStep> steps, int id) {
    int value = 0;
    for (const IdStep& step : steps) {
        if (step.fromId <= id) value = step.value;
    }
    return value;
}

}  // namespace mg
