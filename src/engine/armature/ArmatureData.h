#pragma once

#include <array>
#include <map>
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
        std::vector<Track> tracks;  ///< One for each bone.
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
