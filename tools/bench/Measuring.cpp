/*
 * Reads the system's clocks and its account of this process's memory for the benchmarks, and marks
 * a missed bound in the run's label. A figure that cannot be read throws.
 */
#include "bench/Measuring.h"

#include <fstream>

#include "engine/base/Error.h"

namespace mg {
namespace {

double megabytesInStatus(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The number is in units of 1024 bytes, so 250000 gives 256 MB. stod skips the blanks
        // before it and stops at the unit.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) * 1024 / 1e6;
    }
    throw Error("the system does not tell " + field);
}

}  // namespace

double secondsOn(clockid_t clock) {
    timespec time{};
    if (clock_gettime(clock, &time) != 0) throw Error("a clock cannot be read");
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double cpuSeconds(const std::function<void()>& work, clockid_t clock) {
    const double start = secondsOn(clock);
    work();
    return secondsOn(clock) - start;
}

double residentMegabytes() {
    return megabytesInStatus("VmRSS:");
}

double peakMegabytes() {
    return megabytesInStatus("VmHWM:");
}

void require(benchmark::State& state, bool holds, const std::string& fault) {
    // A later label replaces an earlier one, so of several missed bounds the last is shown.
    if (!holds) state.SetLabel(kMissed + fault);
}

}  // namespace mg
