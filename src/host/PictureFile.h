#pragma once

#include <memory>
#include <string>

#include "host/Bitmap.h"

struct SDL_Surface;

namespace mg {

/// A decoded PNG or JPEG in the file's own pixel format, which is often far smaller than four bytes a pixel.
class PictureFile final {
public:
    /// One that is missing, damaged or cut short is an AssetError.
    PictureFile(const AssetFolder& assets, const std::string& path);

    int width() const;
    int height() const;

    /// So many rows from `top` down, or as many as there are.
    Bitmap rows(int top, int count) const;

private:
    std::string path_;
    std::shared_ptr<SDL_Surface> surface_;
};

}  // namespace mg
