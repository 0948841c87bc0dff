#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace mg {

/// A picture as the engine knows it: where it comes from and how large it is. Its pixels are the renderer's
/// business, so a game that is stepped but never drawn decodes nothing.
class Texture final {
public:
    /// Whatever a renderer keeps for a texture; it ends with the texture.
    struct Residence {
        virtual ~Residence() = default;
    };

    /// A picture file, or with an empty path a canvas for Renderer::drawInto or a shape given by `coverage`.
    Texture(std::string path, Size pixelSize, double density)
        : path_(std::move(path)), pixelSize_(pixelSize), density_(density) {}

    const std::string& path() const { return path_; }
    Size pixelSize() const { return pixelSize_; }
    /// File pixels per design pixel.
    double density() const { return density_; }
    /// The size in design pixels.
    Size size() const { return {pixelSize_.width / density_, pixelSize_.height / density_}; }

    mutable std::unique_ptr<Residence> residence;
    /// A renderer lets large pictures go that it has not drawn for long, and decodes them anew when it must. It
    /// never does so with one that is kept.
    mutable bool kept = false;
    /// It is known to be drawn at under half its size at times, for which a renderer may prepare.
    mutable bool shrinks = false;
    /// Counts the times that a renderer has come to draw it differently, as with mipmaps made for it: wherever it
    /// lies, it then looks different.
    mutable std::uint32_t look = 0;
    /// The alpha of a white shape such as a glyph, in rows from the top, until the renderer has taken it.
    mutable std::vector<std::uint8_t> coverage;

private:
    std::string path_;
    Size pixelSize_;
    double density_;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace mg
