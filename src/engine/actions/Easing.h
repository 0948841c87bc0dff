#pragma once

#include <functional>

namespace mg {

/// Turns the share of the time that has passed into the share of the way; 0 stays 0 and 1 stays 1.
using Easing = std::function<double(double)>;

namespace ease {

double linear(double t);
double sineInOut(double t);
double backIn(double t);
double backOut(double t);
double backInOut(double t);
double elasticIn(double t);
double elasticOut(double t);
double exponentialIn(double t);
double exponentialOut(double t);
/// t to the power of `rate`.
Easing in(double rate);
/// t to the power of 1 / `rate`.
Easing out(double rate);

}  // namespace ease
}  // namespace mg
