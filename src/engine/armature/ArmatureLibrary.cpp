/*
 * Keeps loaded armatures under both path and name, and works off a queue of background loads, one
 * for each `step`. Paths tell whether a file is known; names serve the lookups. `report` follows
 * each finished request and turns the counts of finished and waiting ones into a share.
 */
#include "engine/armature/ArmatureLibrary.h"

#include "engine/Engine.h"
#include "engine/armature/ArmatureFile.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace mg {

void ArmatureLibrary::load(const std::string& path) {
    if (byPath_.contains(path)) return;
    const auto data = std::make_shared<const ArmatureData>(readArmature(engine_.assets(), engine_.textures(), path));
    byPath_[path] = data;
    byName_[data->name] = data;
}

void ArmatureLibrary::loadAllAsync(const std::vector<std::string>& paths, const Progress& progress) {
    int known = paths.empty() ? 1 : 0;  // Whoever waits for nothing must still hear that it is there.
    for (const std::string& path : paths) {
        if (byPath_.contains(path)) {
            ++known;
        } else {
            queue_.push_back({path, progress});
        }
    }
    // With three paths of which one is known, two are queued first, so this reports 1 / (1 + 2),
    // and the steps then report 2/3 and 1.
    for (; known > 0; --known) report(progress);
}

std::shared_ptr<const ArmatureData> ArmatureLibrary::get(const std::string& name) const {
    const auto found = byName_.find(name);
    if (found == byName_.end()) throw Error("the armature \"" + name + "\" has not been loaded");
    return found->second;
}

void ArmatureLibrary::preparePictures(const std::string& name) const {
    const auto data = get(name);
    for (const ArmatureData::Cutout& picture : data->pictures) engine_.prepare(*picture.texture);
}

void ArmatureLibrary::step() {
    if (queue_.empty()) return;
    // Taken off the queue before loading, so a failing file is not tried again and `report` does
    // not count it as waiting.
    const Request request = std::move(queue_.front());
    queue_.pop_front();
    engine_.log().guard([&] {
        load(request.path);
        preparePictures(byPath_.at(request.path)->name);
    });
    report(request.progress);
}

void ArmatureLibrary::cancelLoads() {
    queue_.clear();
    completed_ = 0;
}

void ArmatureLibrary::report(const Progress& progress) {
    ++completed_;
    const double share = completed_ / (completed_ + static_cast<double>(queue_.size()));
    // Reset before the call-back, which may queue new loads that start a count of their own.
    if (queue_.empty()) completed_ = 0;
    if (progress) engine_.log().guard([&] { progress(share); });
}

}  // namespace mg
