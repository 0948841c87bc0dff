/*
 * Works out how the bones of an armature stand at a frame of an animation. setTracks() packs the
 * keys of the channels into one array, keysOf() finds a channel's stretch of it, and valueAt()
 * blends between the two keys around the frame. poseAt() then joins each bone's values with its
 * parent's pose, so `bones` must list parents before their children.
 */
#include "engine/armature/ArmatureData.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace mg {
namespace {

double eased(ArmatureData::Ease ease, double share) {
    using enum ArmatureData::Ease;
    switch (ease) {
        case Smooth: return share * share * (3 - 2 * share);
        case In: return share * share;
        case Out: return share * (2 - share);
        // Holds the earlier key's value until the next key is reached.
        case Step: return 0;
        case Linear: break;
    }
    return share;
}

double valueAt(std::span<const ArmatureData::Key> keys, double frame) {
    // Needs at least one key, in order of frame. `next` is the first key after `frame`, so the
    // division below is never by 0. With value 10 at frame 0 and 20 at frame 10, a linear ease
    // gives 15 at frame 5; outside the keys the nearest value holds.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &ArmatureData::Key::frame);
    if (next == keys.begin()) return next->value;
    const ArmatureData::Key& last = next[-1];
    if (next == keys.end()) return last.value;
    return std::lerp(last.value, next->value, eased(last.ease, (frame - last.frame) / (next->frame - last.frame)));
}

}  // namespace

std::vector<ArmatureData::BonePose> ArmatureData::poseAt(const Animation* animation, double frame) const {
    std::vector<BonePose> poses;
    poses.reserve(bones.size());
    for (const Bone& bone : bones) {
        auto values = bone.rest;
        for (int channel = 0; animation != nullptr && channel < kChannelCount; ++channel) {
            // `poses.size()` is the index of the current bone. Channels without keys keep their
            // rest value.
            const auto keys = animation->keysOf(poses.size(), channel);
            if (!keys.empty()) values[channel] = valueAt(keys, frame);
        }
        const BonePose parent = bone.parent < 0 ? BonePose{} : poses[bone.parent];
        const auto own = Transform::placing({values[X], values[Y]}, values[Rotation], {values[ScaleX], values[ScaleY]});
        poses.push_back({parent.transform * own, parent.opacity * std::clamp(values[Opacity], 0.0, 1.0),
                         static_cast<int>(values[Picture]), values[Z]});
    }
    return poses;
}

void ArmatureData::Animation::setTracks(const std::vector<Track>& tracks) {
    keys.clear();
    starts.clear();
    for (const Track& track : tracks) {
        for (const std::vector<Key>& channel : track) {
            starts.push_back(static_cast<std::uint32_t>(keys.size()));
            keys.insert(keys.end(), channel.begin(), channel.end());
        }
    }
    // Closes the last stretch: channels of 2, 0 and 3 keys give starts of 0, 2, 2 and 5, where
    // equal neighbours mean an empty channel.
    starts.push_back(static_cast<std::uint32_t>(keys.size()));
}

std::span<const ArmatureData::Key> ArmatureData::Animation::keysOf(std::size_t bone, int channel) const {
    const std::size_t at = bone * kChannelCount + static_cast<std::size_t>(channel);
    // A bone beyond the tracks has no keys, and so stays at rest.
    if (at + 1 >= starts.size()) return {};
    return std::span(keys).subspan(starts[at], starts[at + 1] - starts[at]);
}

int ArmatureData::boneIndex(const std::string& boneName) const {
    const auto found = std::ranges::find(bones, boneName, &Bone::name);
    if (found == bones.end()) throw Error("no bone \"" + boneName + "\" in " + name);
    return static_cast<int>(found - bones.begin());
}

int ArmatureData::pictureIndex(const std::string& pictureName) const {
    const auto found = std::ranges::find(pictures, pictureName, &Cutout::name);
    if (found == pictures.end()) throw Error("no picture \"" + pictureName + "\" in " + name);
    return static_cast<int>(found - pictures.begin());
}

}  // namespace mg
