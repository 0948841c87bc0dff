#pragma once

#include <memory>

#include "engine/draw/Texture.h"
#include "engine/scene/Node.h"

namespace mg {

/// A group of nodes that looks the same for long and moves as one, such as a page of the stage map under a drag.
/// It draws its children into a picture at the screen's density and from then on that one picture in their place,
/// which fills one layer of pixels where the children fill several. It draws them again when told that they look
/// different, when the screen's density has changed, and when it has come to rest at another part of a pixel than
/// the picture was drawn for: the picture is placed on whole pixels, so that it shows each texel as it is, and while
/// it moves it may stand up to a pixel off; at rest it shows exactly what its children would. The tint and opacity
/// apply to the picture as a whole.
class FlatLayer final : public Node {
public:
    using Node::Node;

    /// Its children look different from now on.
    void repaint() { painted_ = false; }

private:
    void drawWithChildren(const Pen& pen) const override;
    void paint(const Pen& pen, Vec2 phase) const;

    mutable std::unique_ptr<Texture> canvas_;
    mutable bool painted_ = false;
    /// The part of a pixel, right and up, that the picture was drawn for.
    mutable Vec2 phase_;
    /// Where its origin stood, in real pixels, when it was last drawn.
    mutable Vec2 lastPlace_;
};

}  // namespace mg
