// How long a launch takes to its first frame. The bound is held against the processor time of all the process's
// threads, which other programs on the machine do not stretch as they do the wall clock.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "bench/Measuring.h"
#include "engine/base/Error.h"
#include "harness/Harness.h"
#include "harness/TempFolder.h"
#include "harness/VirtualDesktop.h"
#include "host/DesktopPlaces.h"
#include "host/HeadlessDisplay.h"

namespace mg {
namespace {

constexpr double kMostSeconds = 0.5;
constexpr double kPatienceSeconds = 20;

void report(benchmark::State& state, double processorSeconds) {
    state.counters["processorSeconds"] = processorSeconds;
    require(state, processorSeconds <= kMostSeconds, "the first frame comes late");
}

/// Counted from the start of this process, which must therefore have run nothing else.
void launchHeadless(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        const TempFolder profile;
        Harness harness({.saveDir = profile.path(), .draws = true});
        harness.launch();
        harness.step();
        harness.display().draw(harness.game().engine());
        report(state, secondsOn(CLOCK_PROCESS_CPUTIME_ID));
    }
}
BENCHMARK(launchHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);

pid_t startProgram(const std::string& saveFolder) {
    const std::string program = programFolder() + "marrowgate";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const pid_t process = fork();
    if (process < 0) throw Error("cannot start " + program);
    if (process > 0) return process;
    execl(program.c_str(), program.c_str(), "--save-dir", saveFolder.c_str(), nullptr);
    _exit(EXIT_FAILURE);
}

struct Launch {
    double processorSeconds = kPatienceSeconds;
    double wallSeconds = kPatienceSeconds;
};

/// Runs the program on an empty profile until the desktop shows its picture.
Launch timeLaunch() {
    const VirtualDesktop desktop;
    const TempFolder profile;
    const double start = secondsOn(CLOCK_MONOTONIC);
    const pid_t game = startProgram(profile.path());
    const auto waited = [start] { return secondsOn(CLOCK_MONOTONIC) - start; };
    const auto isBlack = [&] {
        return desktop.pixelAt(VirtualDesktop::kWidth / 2, VirtualDesktop::kHeight / 3) == kBlack;
    };
    while (isBlack() && waited() < kPatienceSeconds) usleep(1000);

    Launch launch;
    if (clockid_t clock{}; !isBlack() && clock_getcpuclockid(game, &clock) == 0) launch = {secondsOn(clock), waited()};
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    return launch;
}

/// The median of several launches.
void launchInAWindow(benchmark::State& state) {
    std::vector<Launch> launches;
    for ([[maybe_unused]] auto each : state) launches.push_back(timeLaunch());
    std::ranges::sort(launches, {}, &Launch::processorSeconds);
    const Launch& median = launches[launches.size() / 2];
    state.counters["wallSeconds"] = median.wallSeconds;
    report(state, median.processorSeconds);
}
BENCHMARK(launchInAWindow)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mg
