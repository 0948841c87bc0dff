#include "support/ArmatureProbe.h"

#include <algorithm>

#include "host/Bitmap.h"

namespace mg {

bool covers(const AssetFolder& assets, const ArmatureData& armature, Vec2 point,
            const ArmatureData::Animation* animation) {
    return std::ranges::any_of(armature.poseAt(animation, 0), [&](const ArmatureData::BonePose& pose) {
        if (pose.picture < 0) return false;
        const ArmatureData::Cutout& cutout = armature.pictures.at(pose.picture);
        const Vec2 local = pose.transform.inverse().apply(point);
        if (!cutout.area.contains(local)) return false;
        const Vec2 pixel = (local - Vec2{cutout.area.x, cutout.area.y}) * cutout.texture->density();
        const double below = cutout.texture->pixelSize().height - cutout.source.y - cutout.source.height;
        const Bitmap file = Bitmap::decode(assets, cutout.texture->path());
        return file.at(static_cast<int>(cutout.source.x + pixel.x), static_cast<int>(below + pixel.y)).a > 128;
    });
}

}  // namespace mg
