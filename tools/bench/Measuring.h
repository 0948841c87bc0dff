#pragma once

#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>
#include <string>

namespace mg {

inline constexpr double kFrameSeconds = 1.0 / 60;
/// How the label of a run that missed a bound begins.
inline constexpr const char* kMissed = "MISSED: ";

double secondsOn(clockid_t clock);

/// A software renderer fills its pixels on several threads, which the process's clock counts and the thread's does not.
double cpuSeconds(const std::function<void()>& work, clockid_t clock = CLOCK_PROCESS_CPUTIME_ID);

/// The memory that the process holds now, and the most that it ever held.
double residentMegabytes();
double peakMegabytes();

/// Fails the run unless the bound holds. Unlike a skipped run, it keeps its figures on show.
void require(benchmark::State& state, bool holds, const std::string& fault);

}  // namespace mg
