#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Transform.h"
#include "engine/draw/Texture.h"
#include "engine/platform/Renderer.h"

namespace mg {

/// The contents of an armature file: a cut-out skeleton and its animations, shared by every node made of it.
struct ArmatureData {
    /// What a key can set. `Picture` is an index into `pictures`, or -1 for none.
    enum Channel { X, Y, Rotation, ScaleX, ScaleY, Opacity, Picture, Z, kChannelCount };
    enum class Ease { Linear, Smooth, In, Out, Step };

    struct Cutout {
        std::string name;
        TexturePtr texture;
        Rect source;  ///< File pixels from the top left.
        Rect area;    ///< Where it lies in its bone's space.
        /// Named places of what it shows, such as the muzzle of a gun that it holds, in its bone's space.
        std::map<std::string, Vec2> points;
    };
    struct Bone {
        std::string name;
        int parent = -1;
        std::array<double, kChannelCount> rest{0, 0, 0, 1, 1, 1, -1, 0};
        Blend blend = Blend::Normal;
    };
    struct Key {
        float frame = 0;
        float value = 0;
        Ease ease = Ease::Linear;
    };
    /// One bone's keys, by channel and then by frame.
    using Track = std::array<std::vector<Key>, kChannelCount>;
    struct Event {
        int frame = 0;
        std::string name;
    };
    struct Animation {
        std::string name;
        int frames = 0;
        bool loop = false;
        std::vector<Event> events;  ///< By frame.
        /// The keys of every bone, in the order of the bones, each bone's by channel and then by frame: all in one
        /// run, which a pose reads from its start to its end. A crowd poses hundreds of bones in every frame, and
        /// keys held apart, channel by channel, kept it waiting on the memory.
        std::vector<Key> keys;
        /// Where the keys of each channel of each bone begin in `keys`, by bone and then by channel; and last, where
        /// they end.
        std::vector<std::uint32_t> starts;

        /// Sets the keys of all bones, a track for each.
        void setTracks(const std::vector<Track>& tracks);
        /// The keys of one channel of a bone.
        std::span<const Key> keysOf(std::size_t bone, int channel) const;
    };
    /// Where a bone stands at one moment, in the armature's space.
    struct BonePose {
        Transform transform;
        double opacity = 1;
        int picture = -1;
        double z = 0;
    };

    /// The pose of every bone at a frame; without an animation, the skeleton at rest.
    std::vector<BonePose> poseAt(const Animation* animation, double frame) const;

    /// The bone's place in `bones`; an unknown name is an Error.
    int boneIndex(const std::string& boneName) const;
    /// The picture's place in `pictures`; an unknown name is an Error.
    int pictureIndex(const std::string& pictureName) const;

    std::string file;
    std::string name;
    Size size;
    std::vector<Cutout> pictures;
    std::vector<Bone> bones;
    std::map<std::string, Animation> animations;
};

}  // namespace mg
