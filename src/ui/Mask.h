#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ClippingNode.h"

namespace mg {

struct MaskHandlers {
    std::function<void()> began;  ///< A touch came down in the hole, and goes on to what lies beneath.
    std::function<void()> moved;  ///< This and `ended` are for the touches outside the hole.
    std::function<void()> ended;
};

/// A spotlight: it dims the screen and swallows all touches, except inside one polygon, the hole. The hole is in
/// screen points, so `clip` belongs at the screen's origin.
class Mask final {
public:
    /// Without an overlay it dims with black; without a stencil the hole starts as a circle.
    explicit Mask(Engine& engine, NodePtr overlay = nullptr, NodePtr stencil = nullptr, MaskHandlers handlers = {});
    ~Mask() { destroy(); }
    Mask(const Mask&) = delete;
    Mask& operator=(const Mask&) = delete;

    // Each makes its shape the hole, and answers the new stencil.
    NodePtr drawPolygon(std::vector<Vec2> corners = {{900, 200}, {950, 250}, {1000, 200}, {1000, 100}, {900, 100}});
    NodePtr drawCircle(Vec2 center = {}, double radius = 100);
    /// Dormant: nothing calls it.
    NodePtr drawRect(Vec2 center = {}, double halfHeight = 100, double width = 100);

    void destroy();

    /// The node to add to the scene.
    std::shared_ptr<ClippingNode> clip;

private:
    NodePtr maskDisp;
    std::vector<Vec2> points;
    std::shared_ptr<TouchListener> listener;
};

}  // namespace mg
