/*
 * Finds the rasteriser's threads by name under /proc/self/task and steers them with affinity
 * masks. chooseCount() has to run before the constructor, which reads the flag that it leaves in
 * userChoseCount. The constructor then fills the lists from which useCores() builds its masks.
 */
#include "host/gl/RasteriserThreads.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace mg {
namespace {

/// Set by whoever started the game, rather than by us.
bool userChoseCount = false;

int allowedCores(cpu_set_t& allowed) {
    CPU_ZERO(&allowed);
    return sched_getaffinity(0, sizeof(allowed), &allowed) == 0 ? CPU_COUNT(&allowed) : 0;
}

/// The rasteriser names its threads after itself.
std::vector<int> findThreads() {
    std::vector<int> threads;
    std::error_code failed;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", failed)) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name.starts_with("llvmpipe-")) threads.push_back(std::stoi(task.path().filename().string()));
    }
    return threads;
}

}  // namespace

void RasteriserThreads::chooseCount() {
    static bool chosen = false;
    // A second pass would take the variable set below for the user's own choice.
    if (std::exchange(chosen, true)) return;
    userChoseCount = std::getenv("LP_NUM_THREADS") != nullptr;
    if (userChoseCount) return;
    cpu_set_t allowed;
    const int cores = allowedCores(allowed);
    // A failed query counts as 0 cores and still gives one thread; 8 cores give 4.
    setenv("LP_NUM_THREADS", std::to_string(std::clamp(cores, 1, kMostThreads)).c_str(), 0);
}

RasteriserThreads::RasteriserThreads() {
    const int cores = allowedCores(all_);
    // threads_ stays empty on this path, so no affinity is changed later.
    if (userChoseCount || cores <= kFewCores) {
        most_ = inUse_ = std::max(cores, 1);
        return;
    }
    for (int cpu = 0; cpu < CPU_SETSIZE && std::ssize(allowed_) < cores; ++cpu) {
        if (CPU_ISSET(cpu, &all_)) allowed_.push_back(cpu);
    }
    threads_ = findThreads();
    // With 8 cores and 4 threads found this is 4; with no thread found it is kFewCores.
    most_ = std::min({cores, kMostThreads, std::max(static_cast<int>(threads_.size()), kFewCores)});
    useCores(kFewCores);
}

void RasteriserThreads::useCores(int count) {
    count = std::clamp(count, kFewCores, most_);
    if (allowed_.empty() || count == inUse_) return;
    inUse_ = count;
    cpu_set_t chosen;
    CPU_ZERO(&chosen);
    for (int index = 0; index < count; ++index) CPU_SET(allowed_[index], &chosen);
    // At the most, 4 threads may roam over all 8 permitted cores, not just the first 4.
    for (const int thread : threads_) sched_setaffinity(thread, sizeof(cpu_set_t), count == most_ ? &all_ : &chosen);
}

}  // namespace mg
