#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/draw/Recording.h"
#include "engine/draw/Texture.h"
#include "engine/scene/Node.h"

namespace mg {

/// A group of nodes that mostly stays as it is while other things move, such as a control over the stage map while
/// the map is dragged under it. Once its children have drawn alike for a few frames in a row, it draws them into a
/// picture at the screen's density, around what they cover, and from then on shows that picture in their place,
/// each texel on a pixel: that fills what they cover once, without filtering, where they fill it in layers. Their
/// text, which is set on the pixels' grid, is drawn over the picture as it is, and a new number keeps the picture.
/// Where only what they draw last keeps changing, as a gauge over a panel, the picture holds what they draw before
/// it, and that is drawn over the picture as it is. It sees for itself when they draw differently, as when a button
/// is pressed, and draws them as they are until they settle again; so too where a shape lies over their text, under
/// a tint, an opacity or grey, within a coarse layer, and turned or scaled, where the picture would not look as they
/// do.
class SteadyLayer final : public Node {
public:
    using Node::Node;

    /// Frames in a row in which the children must draw alike before they are drawn as a picture.
    static constexpr int kSteadyFrames = 4;
    /// Frames in a row in which what they draw after the picture must stay as it is before the picture takes it in
    /// as well: a gauge that changes every few frames would otherwise have the picture drawn again as often.
    static constexpr int kSettledFrames = 8 * kSteadyFrames;

    /// Puts each child of `parent` that has one of these names into a layer of its own, in its place among the
    /// children, so that all of them are drawn in the order that they were.
    static void holdEach(Node& parent, std::span<const std::string_view> names);

private:
    void drawWithChildren(const Pen& pen) const override;
    static bool drawsAsPicture(const Pen& pen);
    /// Counts the frames in a row in which each part of what the children draw has drawn alike, given how many
    /// parts from the first on drew alike in this frame.
    void age(std::size_t alike) const;
    /// How many parts from the first on have drawn alike for `frames` in a row at least.
    std::size_t settledParts(int frames) const;
    /// Draws the first `parts` of what the children draw but their text into the picture, which it makes to fit
    /// around them.
    void paint(const Pen& pen, std::size_t parts) const;

    /// What the children drew in the last frame, as they would on the screen.
    mutable Recording last_;
    mutable Recording next_;
    /// Of each part of `last_`, the frames in a row in which it has drawn alike.
    mutable std::vector<int> ages_;
    /// None when there is nothing to show; then `held_` parts cover nothing.
    mutable std::unique_ptr<Texture> canvas_;
    /// How many parts of `last_` the picture holds, if it holds what they draw, and at what density.
    mutable std::optional<std::size_t> held_;
    mutable double heldDensity_ = 0;
    /// Where the picture's lower left corner lies on the screen: on a pixel's corner.
    mutable Vec2 corner_;
};

}  // namespace mg
