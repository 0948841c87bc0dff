/*
 * Hooks itself into a harness's callbacks, so that each step ends with a reading of the thread's
 * processor time, after a draw where one is due, and the time since the last reading is charged to
 * a window. Files read and effects asked for in between arrive through the other two callbacks.
 * The callbacks hold this object's address, so the harness must outlive it.
 */
#include "bench/Spectator.h"

#include <cstdlib>
#include <filesystem>

#include "bench/Measuring.h"
#include "engine/Engine.h"
#include "harness/Harness.h"
#include "host/HeadlessDisplay.h"
#include "host/MixerAudio.h"

namespace mg {

Spectator::Spectator(Harness& harness, int stepsPerFrame) : harness_(harness), stepsPerFrame_(stepsPerFrame) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    mixer_ = std::make_unique<MixerAudio>(harness.assets, harness.log);
    harness.audio.onEffectNeeded = [this](const std::string& path) { mixer_->preloadEffect(path); };
    harness.assets.onRead = [this](const std::string& path) {
        const auto bytes = [this](const std::string& file) {
            return std::filesystem::file_size(harness_.assets.fullPath(file));
        };
        if (largestFile_.empty() || bytes(path) > bytes(largestFile_)) largestFile_ = path;
    };
    harness.afterStep = [this] { watch(); };
    frameStart_ = secondsOn(CLOCK_THREAD_CPUTIME_ID);
}

Spectator::~Spectator() {
    harness_.audio.onEffectNeeded = nullptr;
    harness_.assets.onRead = nullptr;
    harness_.afterStep = nullptr;
}

bool Spectator::isLoadingScreen(const std::string& window) {
    return window == "mainloading" || window == "CSceneLoading";
}

void Spectator::watch() {
    const Engine& engine = harness_.game().engine();
    if (engine.stepCount() % stepsPerFrame_ == 0) harness_.display().draw(engine);

    // The exchange leaves largestFile_ empty, so the next frame starts with no file to its name.
    const Frame frame{secondsOn(CLOCK_THREAD_CPUTIME_ID) - frameStart_, std::exchange(largestFile_, {})};
    const std::string before = std::exchange(lastInFront_, windowInFront());
    // A step that goes from mainloading to Menu is charged to mainloading, one from Menu to CTask
    // to CTask.
    Frame& dearest = dearest_[isLoadingScreen(before) ? before : lastInFront_];
    if (frame.seconds > dearest.seconds) dearest = frame;
    // Read afresh, so that the bookkeeping above counts for no frame.
    frameStart_ = secondsOn(CLOCK_THREAD_CPUTIME_ID);
}

std::string Spectator::windowInFront() const {
    const std::vector<std::string> windows = harness_.windows();
    return windows.empty() ? "no window" : windows.back();
}

}  // namespace mg
