// Runs the benchmarks, and fails if one of them misses its bound.

#include <algorithm>
#include <cstdlib>

#include "bench/Measuring.h"

namespace mg {
namespace {

/// Prints one line for each run, without the heading that every process of `./run bench` would repeat.
class Reporter final : public benchmark::ConsoleReporter {
public:
    Reporter() : ConsoleReporter(OO_None) { name_field_width_ = kNameWidth; }

    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            PrintRunData(run);
            missed = missed || run.report_label.starts_with(kMissed);
        }
    }

    bool missed = false;

private:
    static constexpr int kNameWidth = 36;
};

}  // namespace
}  // namespace mg

int main(int count, char** arguments) {
    benchmark::Initialize(&count, arguments);
    if (benchmark::ReportUnrecognizedArguments(count, arguments)) return EXIT_FAILURE;
    mg::Reporter reporter;
    const bool ranAny = benchmark::RunSpecifiedBenchmarks(&reporter) > 0;
    return ranAny && !reporter.missed ? EXIT_SUCCESS : EXIT_FAILURE;
}
