/*
 * Wraps a bitmap's pixels in an SDL surface without copying them, so the bitmap must outlive the
 * surface and its pixel vector must not be reallocated meanwhile.
 */
#pragma once

#include <SDL_surface.h>

#include "engine/base/Owned.h"
#include "host/Bitmap.h"

namespace mg {

/// A surface over the bitmap's own pixels.
inline Owned<SDL_Surface, SDL_FreeSurface> surfaceOver(const Bitmap& bitmap) {
    static_assert(sizeof(Color) == 4);
    return Owned<SDL_Surface, SDL_FreeSurface>(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
                                           bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace mg
