#pragma once

#include "engine/draw/Texture.h"
#include "engine/scene/Node.h"

namespace mg {

/// A picture uncovered like a clock face: from twelve o'clock, clockwise unless reversed.
class RadialProgress final : public Node {
public:
    RadialProgress(Engine& engine, const std::string& path);

    double percent() const { return percent_; }
    /// Clamped to 0 to 100.
    void setPercent(double percent);
    void setReversed(bool reversed) { reversed_ = reversed; }

    /// An action, for this node, that takes the percentage from what it then is to `percent`.
    Action progressTo(double seconds, double percent);

private:
    void draw(const Pen& pen) const override;

    TexturePtr texture_;
    double percent_ = 0;
    bool reversed_ = false;
};

}  // namespace mg
