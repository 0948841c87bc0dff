#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"

namespace mg {

class AssetFolder;

/// Pixels in memory, in rows from the top. Their alpha is straight unless `premultiply` has been called.
struct Bitmap {
    /// Decodes a PNG or JPEG. One that is missing, damaged or cut short is an AssetError.
    static Bitmap decode(const AssetFolder& assets, const std::string& path);

    /// A pixel, counted from the bottom left as screen points are.
    Color at(int x, int y) const { return pixels.at(static_cast<std::size_t>(height - 1 - y) * width + x); }

    /// Multiplies the colours by their alpha, and answers whether every pixel is opaque.
    bool premultiply();
    /// The way back. Light that was added to nothing gets the alpha that it needs to show.
    void unpremultiply();

    /// Half as wide and high, each pixel the mean of four.
    Bitmap halved() const;

    /// A file that cannot be written is an Error.
    void savePng(const std::string& file) const;

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
};

}  // namespace mg
