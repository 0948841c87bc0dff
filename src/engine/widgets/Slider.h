#pragma once

#include "engine/widgets/ImageView.h"

namespace mg {

/// A track with a thumb that follows the finger, from 0 at the left to 100 at the right. The track keeps its
/// picture's height, so the widget can be taller than it looks, and easier to hit. Turned by 90 degrees it
/// runs from top to bottom.
class Slider final : public ImageView {
public:
    using ChangeHandler = std::function<void(int percent)>;

    explicit Slider(Engine& engine) : ImageView(engine) { setTouchEnabled(true); }

    void loadBarTexture(const std::string& path) { bar_ = textureAt(path); }
    void loadThumbTexture(const std::string& path) { thumb_ = textureAt(path); }
    int percent() const { return percent_; }
    /// Rounds and clamps to 0 to 100. Fires no handler.
    void setPercent(double percent);
    /// Replaces the handler of the player's presses and drags.
    void onChange(ChangeHandler handler) { handler_ = std::move(handler); }

    void prepare() const override {
        for (const TexturePtr& texture : {picture().texture, bar_, thumb_}) prepareTexture(texture);
    }

private:
    Slider(const Slider& other) : ImageView(other), bar_(other.bar_), thumb_(other.thumb_), percent_(other.percent_) {}
    NodePtr cloneSelf() const override { return NodePtr(new Slider(*this)); }
    void draw(const Pen& pen) const override;
    void react(TouchPhase phase, const Touch& touch) override;

    TexturePtr bar_;
    TexturePtr thumb_;
    ChangeHandler handler_;
    int percent_ = 0;
};

}  // namespace mg
