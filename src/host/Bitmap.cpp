/*
 * Decodes pictures into pixels, converts these to premultiplied alpha and back, halves them and
 * writes them as PNG. Both conversions work in place, and nothing records which form the pixels
 * are in, so the caller must keep track.
 */
#include "host/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/base/Error.h"
#include "host/BitmapSurface.h"
#include "host/PictureFile.h"

namespace mg {

Bitmap Bitmap::decode(const AssetFolder& assets, const std::string& path) {
    const PictureFile file(assets, path);
    return file.rows(0, file.height());
}

bool Bitmap::premultiply() {
    bool opaque = true;
    for (Color& pixel : pixels) {
        if (pixel.a == 255) continue;
        pixel = pixel * Color{pixel.a, pixel.a, pixel.a};
        opaque = false;
    }
    return opaque;
}

void Bitmap::unpremultiply() {
    for (Color& pixel : pixels) {
        // Light without alpha, such as red 100 with alpha 0, gets alpha 100 and becomes red 255.
        // As alpha is then no less than any channel, the division below stays within 255.
        const std::uint8_t alpha = std::max({pixel.r, pixel.g, pixel.b, pixel.a});
        if (alpha == 0 || alpha == 255) {
            pixel.a = alpha;
            continue;
        }
        const auto straight = [alpha](int value) {
            // Rounds to the nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
            return static_cast<std::uint8_t>((value * 255 + alpha / 2) / alpha);
        };
        pixel = {straight(pixel.r), straight(pixel.g), straight(pixel.b), alpha};
    }
}

Bitmap Bitmap::halved() const {
    const auto mean = [](int sum) { return static_cast<std::uint8_t>((sum + 2) / 4); };
    Bitmap half{std::max(1, width / 2), std::max(1, height / 2)};
    half.pixels.reserve(static_cast<std::size_t>(half.width) * half.height);
    for (int y = 0; y < half.height; ++y) {
        const Color* upper = &pixels[static_cast<std::size_t>(2 * y) * width];
        const Color* lower = height > 1 ? upper + width : upper;
        for (int x = 0; x < half.width; ++x) {
            // Only a bitmap one pixel wide needs the limit, and counts its single column twice. A
            // greater odd width loses its last column: 5 becomes 2, made from columns 0 to 3.
            const int right = std::min(2 * x + 1, width - 1);
            const Color a = upper[2 * x], b = upper[right], c = lower[2 * x], d = lower[right];
            half.pixels.push_back({mean(a.r + b.r + c.r + d.r), mean(a.g + b.g + c.g + d.g),
                                   mean(a.b + b.b + c.b + d.b), mean(a.a + b.a + c.a + d.a)});
        }
    }
    return half;
}

void Bitmap::savePng(const std::string& file) const {
    if (IMG_SavePNG(surfaceOver(*this).get(), file.c_str()) != 0)
        throw Error("cannot write " + file + ": " + IMG_GetError());
}

}  // namespace mg
