#pragma once

#include <sched.h>

#include <vector>

namespace mg {

/// The threads of a software rasteriser, and the cores that they may run on. The rasteriser reads how many threads
/// to start once, when the first context is made, and cannot change that later; what can change while the game
/// runs is where they run. So it starts as many as a small machine has cores, and keeps them to two of the cores
/// that the process may use until it is told to let them have more, one core at a time. A count or cores set by the
/// user stand.
class RasteriserThreads final {
public:
    static constexpr int kMostThreads = 4;
    static constexpr int kFewCores = 2;

    /// Before the first context: sets the count that the rasteriser will read, unless the user has.
    static void chooseCount();

    /// Once a context has started the threads: finds them and keeps them to a few cores.
    RasteriserThreads();

    /// The most cores that are worth giving them: one for each thread, or all that the process may use if fewer.
    int mostCores() const { return most_; }
    /// Lets them run on so many of the cores that the process may use, between a few and the most; with the most,
    /// on any that it may use, as the system sees fit.
    void useCores(int count);
    int coresInUse() const { return inUse_; }

private:
    std::vector<int> threads_;
    std::vector<int> allowed_;  ///< The numbers of the cores that the process may use.
    cpu_set_t all_{};
    int most_ = kFewCores;
    int inUse_ = 0;
};

}  // namespace mg
