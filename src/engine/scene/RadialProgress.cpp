/*
 * Draws a texture as a fan of triangles around its centre, ending at the angle that the percentage
 * stands for. Changes by hand and by action both go through the clamping setter, and the next draw
 * picks up the result.
 */
#include "engine/scene/RadialProgress.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/draw/Pen.h"
#include "engine/draw/TextureCache.h"

namespace mg {

RadialProgress::RadialProgress(Engine& engine, const std::string& path)
    : Node(engine), texture_(engine.textures().get(path)) {
    setAnchor({0.5, 0.5});
    setContentSize(texture_->size());
}

void RadialProgress::setPercent(double percent) {
    percent_ = std::clamp(percent, 0.0, 100.0);
}

Action RadialProgress::progressTo(double seconds, double percent) {
    // The starting value is read when the tween calls the outer function, not when the action is
    // made. The target is the captured `this`, whichever node is passed in, so this node must
    // outlive the action.
    return act::tween(seconds, [this, percent](Node&) -> act::Apply {
        return [this, from = percent_, percent](double share) { setPercent(std::lerp(from, percent, share)); };
    });
}

void RadialProgress::draw(const Pen& pen) const {
    const auto at = [&](Vec2 share) {
        return pen.vertex({share.x * contentSize().width, share.y * contentSize().height}, {share.x, 1 - share.y});
    };
    // Dividing by twice the longer component puts the point on the edge of the unit square: 45
    // degrees gives (1, 1), 90 degrees (1, 0.5). Reversing negates the sine alone, which mirrors
    // left and right.
    const auto rim = [&](double degrees) {
        const Vec2 ray{std::sin(toRadians(reversed_ ? -degrees : degrees)), std::cos(toRadians(degrees))};
        return at(Vec2{0.5, 0.5} + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
    };
    // Wedges of 45 degrees end on the picture's corners.
    const double sweep = percent_ * 3.6;
    std::vector<Vertex> wedges;
    // At 30 percent the sweep is 108 degrees, in wedges from 0, 45 and 90, the last cut short at
    // 108. At 0 there are none.
    for (int from = 0; from < sweep; from += 45) {
        wedges.insert(wedges.end(), {at({0.5, 0.5}), rim(from), rim(std::min(sweep, from + 45.0))});
    }
    pen.renderer.drawTriangles(wedges, {texture_.get(), Blend::Normal, pen.grey});
}

}  // namespace mg
