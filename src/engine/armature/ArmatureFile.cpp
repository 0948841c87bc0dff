/*
 * Turns the JSON of an armature into an ArmatureData in one pass. Pictures are read first, then
 * bones, then animations, since bones name pictures, tracks name both, and all of these names are
 * stored as indices. A reader is used once: `read` fills `data_` and then moves it out.
 */
#include "engine/armature/ArmatureFile.h"

#include <algorithm>

#include "engine/base/Json.h"
#include "engine/draw/TextureCache.h"

namespace mg {
namespace {

using Ease = ArmatureData::Ease;

// Indexed by Channel, so the names must stand in the order of that enum; a swapped pair would file
// values under the wrong channel.
constexpr std::array<const char*, ArmatureData::kChannelCount> kChannelNames{"x",      "y",       "rotation", "scaleX",
                                                                             "scaleY", "opacity", "picture",  "z"};

Ease easeNamed(const std::string& name) {
    if (name == "linear") return Ease::Linear;
    if (name == "smooth") return Ease::Smooth;
    if (name == "in") return Ease::In;
    if (name == "out") return Ease::Out;
    if (name == "step") return Ease::Step;
    throw Error("unknown ease \"" + name + "\"");
}

/// A member that may be left out.
const Json& optionalMember(const Json& object, const char* key) {
    // A shared null stands for a missing member: loops over it run zero times, and `is_null` tells
    // it from a given value. It is static because a reference to it is returned.
    static const Json kNothing;
    return object.contains(key) ? object[key] : kNothing;
}

class ArmatureReader final {
public:
    ArmatureReader(TextureCache& textures, const std::string& path) : textures_(textures) { data_.file = path; }

    ArmatureData read(const Json& json) && {
        const std::string& file = data_.file;
        data_.name = readingAt(file, "name", [&] { return json.at("name").get<std::string>(); });
        readingAt(file, "size", [&] { data_.size = {json.at("size").at(0), json.at("size").at(1)}; });
        for (const auto& entry : optionalMember(json, "pictures").items()) {
            readingAt(file, "picture " + entry.key(), [&] { readPicture(entry.key(), entry.value()); });
        }
        for (const Json& bone : optionalMember(json, "bones")) {
            // Counted from 1, as the bone's name may be the very thing that is missing: a failure
            // in the third is placed at "bone 3".
            readingAt(file, "bone " + std::to_string(data_.bones.size() + 1), [&] { readBone(bone); });
        }
        for (const auto& entry : optionalMember(json, "animations").items()) {
            readingAt(file, "animation " + entry.key(), [&] { readAnimation(entry.key(), entry.value()); });
        }
        return std::move(data_);
    }

private:
    void readPicture(const std::string& name, const Json& json) {
        // Pictures lie relative to the armature's own file: "a/b.json" gives "a/". Without a
        // slash, `rfind` gives npos, which wraps to 0 when 1 is added, so the folder is empty.
        const std::string folder = data_.file.substr(0, data_.file.rfind('/') + 1);
        const TexturePtr texture = textures_.get(folder + json.at("file").get<std::string>());
        Rect source = Rect::of(texture->pixelSize());
        if (const Json& rect = optionalMember(json, "rect"); !rect.is_null()) {
            source = {rect.at(0), rect.at(1), rect.at(2), rect.at(3)};
        }
        Vec2 pivot = source.size().center();
        if (const Json& point = optionalMember(json, "pivot"); !point.is_null()) pivot = {point.at(0), point.at(1)};

        const double density = texture->density();
        pictureIndices_[name] = static_cast<int>(data_.pictures.size());
        // The pivot is measured in file pixels from the top left of `source`, y down, while the
        // area has y up and the pivot at its origin. A source of 100 by 60 with pivot (50, 20) at
        // density 2 gives x -25, y (20 - 60) / 2 = -20, width 50 and height 30.
        ArmatureData::Cutout& cutout = data_.pictures.emplace_back(ArmatureData::Cutout{
            .name = name,
            .texture = texture,
            .source = source,
            .area = {-pivot.x / density, (pivot.y - source.height) / density, source.width / density,
                     source.height / density},
        });
        for (const auto& point : optionalMember(json, "points").items()) {
            cutout.points[point.key()] = {point.value().at(0), point.value().at(1)};
        }
    }

    // Numbers pass through; a picture's name becomes its index, and null becomes -1, so that a key
    // can take the picture away.
    double channelValue(int channel, const Json& value) const {
        if (channel != ArmatureData::Picture) return value.get<double>();
        if (value.is_null()) return -1;
        const auto found = pictureIndices_.find(value.get<std::string>());
        if (found == pictureIndices_.end()) throw Error("no picture " + value.dump());
        return found->second;
    }

    void readBone(const Json& json) {
        ArmatureData::Bone bone{.name = json.at("name")};
        // Only bones already read can be found here, so a parent must be listed before its
        // children. A parent's index is thus lower than the bone's own, which
        // `ArmatureNode::shownBones` relies on.
        if (const Json& parent = optionalMember(json, "parent"); !parent.is_null())
            bone.parent = data_.boneIndex(parent);
        if (json.value("blend", "") == "add") bone.blend = Blend::Add;
        for (int channel = 0; channel < ArmatureData::kChannelCount; ++channel) {
            const auto value = json.find(kChannelNames[channel]);
            if (value != json.end()) bone.rest[channel] = channelValue(channel, *value);
        }
        data_.bones.push_back(std::move(bone));
    }

    ArmatureData::Track readTrack(const Json& keys) const {
        ArmatureData::Track track;
        for (const Json& key : keys) {
            const float frame = key.at("frame");
            const Ease ease = easeNamed(key.value("ease", "linear"));
            for (int channel = 0; channel < ArmatureData::kChannelCount; ++channel) {
                const auto value = key.find(kChannelNames[channel]);
                if (value == key.end()) continue;
                // Picture and Z hold until their next key, whatever ease is given. A key with x, a
                // picture and "smooth" yields a Smooth key for x and a Step key for the picture.
                const bool switches = channel == ArmatureData::Picture || channel == ArmatureData::Z;
                track[channel].push_back(
                    {frame, static_cast<float>(channelValue(channel, *value)), switches ? Ease::Step : ease});
            }
        }
        for (auto& channel : track) std::ranges::stable_sort(channel, {}, &ArmatureData::Key::frame);
        return track;
    }

    void readAnimation(const std::string& name, const Json& json) {
        ArmatureData::Animation animation{.name = name, .frames = json.at("frames"), .loop = json.value("loop", false)};
        if (animation.frames < 0) throw Error("its length is negative");
        for (const Json& entry : optionalMember(json, "events")) {
            const auto& event = animation.events.emplace_back(ArmatureData::Event{entry.at(0), entry.at(1)});
            if (event.frame < 0 || event.frame > animation.frames) throw Error(entry.dump() + " lies outside it");
        }
        std::ranges::stable_sort(animation.events, {}, &ArmatureData::Event::frame);
        // Sized by the bones, so that one without a track in the file still gets an empty one.
        std::vector<ArmatureData::Track> tracks(data_.bones.size());
        for (const auto& track : optionalMember(json, "tracks").items()) {
            tracks[data_.boneIndex(track.key())] = readTrack(track.value());
        }
        animation.setTracks(tracks);
        data_.animations[name] = std::move(animation);
    }

    TextureCache& textures_;
    ArmatureData data_;
    std::map<std::string, int> pictureIndices_;
};

}  // namespace

ArmatureData readArmature(const AssetFolder& assets, TextureCache& textures, const std::string& path) {
    return ArmatureReader(textures, path).read(readJson(assets, path));
}

}  // namespace mg
