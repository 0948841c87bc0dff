#pragma once

#include "engine/widgets/ImageView.h"

namespace mg {

/// A touchable picture with looks of its own for being pressed and for being disabled.
class Button final : public ImageView {
public:
    explicit Button(Engine& engine, const std::string& path = {});

    /// Replaces all three looks; an empty path falls back on the normal one.
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled = {});

    /// A button that is not bright shows its disabled look. That alone does not stop its touches.
    void setBright(bool bright) { bright_ = bright; }
    bool isBright() const { return bright_; }

    /// Makes the button swell while it is pressed. Only the drawing grows, not the touched area.
    void setZoomsWhenPressed(bool zooms) { zooms_ = zooms; }

    void prepare() const override {
        for (const TexturePtr& texture : {picture().texture, pressed_, disabled_}) prepareTexture(texture);
    }

private:
    Button(const Button&) = default;
    NodePtr cloneSelf() const override { return NodePtr(new Button(*this)); }
    void draw(const Pen& pen) const override;
    void drawWithChildren(const Pen& pen) const override;

    TexturePtr pressed_;
    TexturePtr disabled_;
    bool bright_ = true;
    bool zooms_ = false;
};

}  // namespace mg
