#pragma once

#include "engine/widgets/ImageView.h"

namespace mg {

/// A widget that holds others, anchored at its lower left corner. It may have a fill and a picture behind
/// them, and may clip them to its size.
class Panel : public ImageView {
public:
    explicit Panel(Engine& engine) : ImageView(engine) { setAnchor({0, 0}); }

    void setFill(Color fill) { fill_ = fill; }
    void setClips(bool clips) { clips_ = clips; }
    bool clipsChildren() const override { return clips_; }

protected:
    Panel(const Panel&) = default;
    NodePtr cloneSelf() const override { return NodePtr(new Panel(*this)); }
    void draw(const Pen& pen) const override;
    void drawWithChildren(const Pen& pen) const override;

private:
    Color fill_ = kTransparent;
    bool clips_ = false;
};

}  // namespace mg
