#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/draw/Recording.h"
#include "engine/draw/Texture.h"
#include "engine/scene/Node.h"

namespace mg {

/// A group of nodes that mostly stays as it is while other things move, such as a control over the stage map while
/// the map is dragged under it. Once its children have drawn alike for a few frames in a row, it draws them into a
/// picture at the screen's density, around what they cover, and from then on shows that picture in their place,
/// each texel on a pixel: that fills what they cover once, without filtering, where they fill it in layers. Their
/// text, which is set on the pixels' grid, is drawn over the picture as it is. It sees for itself when they draw
/// differently, as when a button is pressed or a number changes, and draws them as they are until they settle
/// again; so too where a shape lies over their text, under a tint, an opacity or grey, within a coarse layer, and
/// turned or scaled, where the picture would not look as they do.
class SteadyLayer final : public Node {
public:
    using Node::Node;

    /// Frames in a row in which the children must draw alike before they are drawn as a picture.
    static constexpr int kSteadyFrames = 4;

    /// Puts each child of `parent` that has one of these names into a layer of its own, in its place among the
    /// children, so that all of them are drawn in the order that they were.
    static void holdEach(Node& parent, std::span<const std::string_view> names);

private:
    void drawWithChildren(const Pen& pen) const override;
    static bool drawsAsPicture(const Pen& pen);
    /// Draws the children but their text into the picture, which it makes to fit around them.
    void paint(const Pen& pen) const;

    /// What the children drew in the last frame, as they would on the screen.
    mutable Recording last_;
    mutable Recording next_;
    mutable std::unique_ptr<Texture> canvas_;
    /// Whether the picture holds what `last_` draws.
    mutable bool holds_ = false;
    mutable int steadyFrames_ = 0;
    /// Where the picture's lower left corner lies on the screen: on a pixel's corner.
    mutable Vec2 corner_;
};

}  // namespace mg
