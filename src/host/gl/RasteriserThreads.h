#pragma once

#include <sched.h>

#include <vector>

namespace mg {

/// The threads of a software rasteriser, and the cores that they may run on. The rasteriser reads how many threads
/// to start once, when the first context is made, and cannot change that later; what can change while the game
/// runs is where they run. So it starts as many as a small machine has cores, and keeps them to two of the cores
/// that the process may use until it is told to let them have all. A count or cores set by the user stand.
class RasteriserThreads final {
public:
    static constexpr int kMostThreads = 4;
    static constexpr int kFewCores = 2;

    /// Before the first context: sets the count that the rasteriser will read, unless the user has.
    static void chooseCount();

    /// Once a context has started the threads: finds them and keeps them to a few cores.
    RasteriserThreads();

    /// Lets them run on every core that the process may use, or on a few.
    void useAllCores(bool all);

private:
    std::vector<int> threads_;
    cpu_set_t all_{};
    cpu_set_t few_{};
    bool usesAll_ = true;
};

}  // namespace mg
