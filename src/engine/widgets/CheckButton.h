/*
 * Keeps one flag that a finished touch flips and that drawing reads to choose the picture. Code
 * can set the flag too, but only the touch calls the handler.
 */
#pragma once

#include "engine/widgets/ImageView.h"

namespace mg {

/// A check box: each tap switches it between two pictures.
class CheckButton final : public ImageView {
public:
    using ChangeHandler = std::function<void(bool selected)>;

    explicit CheckButton(Engine& engine) : ImageView(engine) { setTouchEnabled(true); }

    void loadCheckedTexture(const std::string& path) { checked_ = textureAt(path); }
    bool isSelected() const { return selected_; }
    /// Fires no handler.
    void setSelected(bool selected) { selected_ = selected; }
    /// Replaces the handler of the player's taps.
    void onChange(ChangeHandler handler) { handler_ = std::move(handler); }

    void prepare() const override {
        for (const TexturePtr& texture : {picture().texture, checked_}) prepareTexture(texture);
    }

private:
    // The handler is left out, so a clone reports to nobody until it is given one of its own.
    CheckButton(const CheckButton& other) : ImageView(other), checked_(other.checked_), selected_(other.selected_) {}
    NodePtr cloneSelf() const override { return NodePtr(new CheckButton(*this)); }
    void draw(const Pen& pen) const override { drawTexture(pen, selected_ && checked_ ? checked_ : picture().texture); }

    void react(TouchPhase phase, const Touch& /*touch*/) override {
        if (phase != TouchPhase::Ended) return;
        selected_ = !selected_;
        // Runs a copy, since the handler may call onChange and so replace the stored one while it
        // is still running. The flag has already changed, so isSelected agrees with the argument.
        if (const ChangeHandler handler = handler_) handler(selected_);
    }

    TexturePtr checked_;
    ChangeHandler handler_;
    bool selected_ = false;
};

}  // namespace mg
