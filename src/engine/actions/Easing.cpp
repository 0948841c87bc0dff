/*
 * Bends the even progress of a tween into other curves. The back, elastic and exponential pairs
 * mirror each other as 1 - f(1 - t), so a change to backIn() also changes backOut() and
 * backInOut().
 */
#include "engine/actions/Easing.h"

#include <cmath>

#include "engine/base/Geometry.h"

namespace mg::ease {

double linear(double t) {
    return t;
}

double sineInOut(double t) {
    return (1 - std::cos(kPi * t)) / 2;
}

double backIn(double t) {
    constexpr double kPull = 1.70158;  // Overshoots by a tenth.
    return t * t * ((kPull + 1) * t - kPull);
}

double backOut(double t) {
    return 1 - backIn(1 - t);
}

double backInOut(double t) {
    return t < 0.5 ? backIn(2 * t) / 2 : (1 + backOut(2 * t - 1)) / 2;
}

double elasticIn(double t) {
    return 1 - elasticOut(1 - t);
}

double elasticOut(double t) {
    constexpr double kPeriod = 0.3;
    // At 1 the decaying term is still 1/1024 in size, so the end is set by hand to land exactly on
    // 1.
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / kPeriod);
}

double exponentialIn(double t) {
    return 1 - exponentialOut(1 - t);
}

double exponentialOut(double t) {
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
}

Easing in(double rate) {
    return [rate](double t) { return std::pow(t, rate); };
}

Easing out(double rate) {
    return in(1 / rate);
}

}  // namespace mg::ease
