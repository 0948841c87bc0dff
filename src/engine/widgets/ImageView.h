#pragma once

#include "engine/draw/Picture.h"
#include "engine/widgets/Widget.h"

namespace mg {

/// A widget that shows a picture. It is as large as its picture until it is given a size of its own.
class ImageView : public Widget {
public:
    explicit ImageView(Engine& engine, const std::string& path = {});

    void loadTexture(const std::string& path);
    /// The shown picture's path; empty when there is none.
    std::string texturePath() const { return picture_.texture ? picture_.texture->path() : ""; }
    /// For its slice, blend and flips.
    Picture& picture() { return picture_; }
    const Picture& picture() const { return picture_; }

    /// A size that holds for this and every later picture.
    void setSize(Size size);
    /// Keeps the picture's shape, as large as fits the size.
    void setContain(bool contain) { contain_ = contain; }

    /// Decodes every picture that the widget can show, ahead of its first drawing.
    virtual void prepare() const { prepareTexture(picture_.texture); }

protected:
    ImageView(const ImageView&) = default;
    NodePtr cloneSelf() const override { return NodePtr(new ImageView(*this)); }
    void draw(const Pen& pen) const override;

    /// Draws another texture in the manner of the widget's own.
    void drawTexture(const Pen& pen, const TexturePtr& texture) const;
    TexturePtr textureAt(const std::string& path) const;
    void prepareTexture(const TexturePtr& texture) const;

private:
    Picture picture_;
    bool sized_ = false;
    bool contain_ = false;
};

/// Prepares every ImageView under a node, hidden ones too, so that none stalls the frame in which it first shows.
void preparePictures(const Node& root);

}  // namespace mg
