#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mg {

class Engine;
struct ArmatureData;

/// The armatures that have been loaded, by name. Background loading takes one file a step on the game's own
/// thread, so it lasts the same number of steps on every machine.
class ArmatureLibrary final {
public:
    /// Takes the share of the queued loads that are complete: 1 when none is left.
    using Progress = std::function<void(double share)>;

    explicit ArmatureLibrary(Engine& engine) : engine_(engine) {}

    /// Registers a file's armature now, unless it is known. Its pictures stay undecoded until they are drawn.
    void load(const std::string& path);

    /// Loads a file and decodes its pictures in a later step, then reports. A file loaded before is reported inside
    /// this call. One that fails goes to the error hook and counts as complete.
    void loadAsync(const std::string& path, const Progress& progress) { loadAllAsync({path}, progress); }

    /// The same for several files, all queued before the first report: 1 then means that all of them are there.
    void loadAllAsync(const std::vector<std::string>& paths, const Progress& progress);

    bool has(const std::string& name) const { return byName_.contains(name); }

    /// An armature that has not been loaded is an Error.
    std::shared_ptr<const ArmatureData> get(const std::string& name) const;

    /// Decodes the pictures of an armature that has been loaded, ahead of its first drawing.
    void preparePictures(const std::string& name) const;

    /// Completes the oldest background load.
    void step();

    /// Forgets the background loads and their call-backs.
    void cancelLoads();

private:
    struct Request {
        std::string path;
        Progress progress;
    };

    void report(const Progress& progress);

    Engine& engine_;
    std::map<std::string, std::shared_ptr<const ArmatureData>> byPath_;
    std::map<std::string, std::shared_ptr<const ArmatureData>> byName_;
    std::deque<Request> queue_;
    int completed_ = 0;  ///< Since the queue was last empty.
};

}  // namespace mg
