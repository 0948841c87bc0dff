/*
 * Decodes a picture file once, when the object is made, into an SDL surface, from which bands of
 * rows are then copied out as bitmaps.
 */
#include "host/PictureFile.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/base/AssetFolder.h"
#include "engine/base/Error.h"
#include "host/BitmapSurface.h"

namespace mg {
namespace {

/// The JPEG decoder would fill in what is missing with grey and call that success.
bool hasEndMarker(std::string_view file) {
    constexpr std::size_t kTail = 64;
    // A file under 64 bytes is searched whole, since subtracting 64 from its size would wrap
    // round; one of 100 is searched from byte 36.
    const std::string_view tail = file.substr(file.size() - std::min(file.size(), kTail));
    return tail.find(file.starts_with("\x89PNG") ? "IEND" : "\xFF\xD9") != std::string_view::npos;
}

}  // namespace

PictureFile::PictureFile(const AssetFolder& assets, const std::string& path) : path_(path) {
    const std::string file = assets.read(path);
    if (!hasEndMarker(file)) throw AssetError(path, "pixels", "are cut short");
    // The stream reads from `file` without copying it, so the decoding must finish while `file`
    // lives; SDL_TRUE closes the stream either way.
    surface_.reset(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE),
                   SDL_FreeSurface);
    if (surface_ == nullptr) throw AssetError(path, "pixels", IMG_GetError());
    // Without this a picture with alpha would be blended into the bitmap instead of copied as it
    // is.
    SDL_SetSurfaceBlendMode(surface_.get(), SDL_BLENDMODE_NONE);
}

int PictureFile::width() const {
    return surface_->w;
}

int PictureFile::height() const {
    return surface_->h;
}

Bitmap PictureFile::rows(int top, int count) const {
    // Of 100 rows, 32 asked for from row 90 come out as 10.
    const SDL_Rect band{0, top, width(), std::min(count, height() - top)};
    Bitmap bitmap{band.w, band.h, std::vector(static_cast<std::size_t>(band.w) * band.h, kTransparent)};
    if (SDL_BlitSurface(surface_.get(), &band, surfaceOver(bitmap).get(), nullptr) != 0) {
        throw AssetError(path_, "pixels", SDL_GetError());
    }
    return bitmap;
}

}  // namespace mg
