#include "ui/Mask.h"

#include "engine/scene/ColorLayer.h"
#include "engine/scene/PolygonNode.h"

namespace mg {

Mask::Mask(Engine& engine, NodePtr overlay, NodePtr stencil, MaskHandlers handlers)
    : clip(std::make_shared<ClippingNode>(engine, stencil, /*inverted=*/true)),
      maskDisp(overlay ? std::move(overlay) : std::make_shared<ColorLayer>(engine, kBlack.withAlpha(150))) {
    if (!stencil) drawCircle({1000, 100}, 100);
    const auto began = [this, handler = std::move(handlers.began)](const Touch& touch) {
        const bool inside = polygonContains(points, touch.position);
        if (inside && handler) handler();
        return !inside;
    };
    const auto relay = [](std::function<void()> handler) {
        return [handler = std::move(handler)](const Touch&) {
            if (handler) handler();
        };
    };
    listener = maskDisp->addTouchListener(
        {began, relay(std::move(handlers.moved)), relay(std::move(handlers.ended)), {}, /*swallows=*/true});
    clip->addChild(maskDisp, 1);
}

NodePtr Mask::drawPolygon(std::vector<Vec2> corners) {
    points = std::move(corners);
    NodePtr stencil = std::make_shared<PolygonNode>(clip->engine(), points);
    clip->setStencil(stencil);
    return stencil;
}

NodePtr Mask::drawCircle(Vec2 center, double radius) {
    constexpr int kCorners = 200;
    std::vector<Vec2> corners;
    for (int corner = 1; corner <= kCorners; ++corner) {
        const double angle = 2 * kPi * corner / kCorners;
        corners.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return drawPolygon(std::move(corners));
}

NodePtr Mask::drawRect(Vec2 center, double halfHeight, double width) {
    const Vec2 across{width / 2, 0};
    const Vec2 up{0, halfHeight};
    return drawPolygon({center - across - up, center + across - up, center + across + up, center - across + up});
}

void Mask::destroy() {
    if (!clip) return;
    maskDisp->removeTouchListener(listener);
    maskDisp->removeFromParent();
    clip->removeFromParent();
    listener.reset();
    maskDisp.reset();
    clip.reset();
}

}  // namespace mg
