/*
 * Tells whether an armature is opaque at a point, by taking the point into each bone's space and
 * reading the picture's alpha there.
 */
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
        return cutout.area.contains(local) && covers(Bitmap::decode(assets, cutout.texture->path()), cutout, local);
    });
}

bool covers(const Bitmap& file, const ArmatureData::Cutout& picture, Vec2 point) {
    if (!picture.area.contains(point)) return false;
    const Vec2 pixel = (point - Vec2{picture.area.x, picture.area.y}) * picture.texture->density();
    // The source rectangle counts from the top and bitmap rows from the bottom. In a file 100
    // high, a source at y 10 and 30 high has 60 rows below it.
    const double below = picture.texture->pixelSize().height - picture.source.y - picture.source.height;
    return file.at(static_cast<int>(picture.source.x + pixel.x), static_cast<int>(below + pixel.y)).a > 128;
}

}  // namespace mg
