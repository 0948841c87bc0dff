#pragma once

#include "engine/widgets/ImageView.h"

namespace mg {

/// A picture of which only a percentage shows. A sliced one keeps both its ends; any other is cut off.
class LoadingBar final : public ImageView {
public:
    /// The way in which the bar fills.
    enum class Direction { Right, Left, Up, Down };

    explicit LoadingBar(Engine& engine, const std::string& path = {}) : ImageView(engine, path) {}

    double percent() const { return percent_; }
    /// Clamped to 0 to 100.
    void setPercent(double percent);
    void setDirection(Direction direction) { direction_ = direction; }

private:
    LoadingBar(const LoadingBar&) = default;
    NodePtr cloneSelf() const override { return NodePtr(new LoadingBar(*this)); }
    void draw(const Pen& pen) const override;
    Rect filledArea() const;

    double percent_ = 100;
    Direction direction_ = Direction::Right;
};

}  // namespace mg
