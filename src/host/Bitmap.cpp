#include "host/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/base/AssetFolder.h"
#include "engine/base/Error.h"
#include "engine/base/Owned.h"

namespace mg {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// A surface over the bitmap's own pixels.
Surface viewOf(const Bitmap& bitmap) {
    static_assert(sizeof(Color) == 4);
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(bitmap.pixels.data()), bitmap.width,
                                                      bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
}

/// The JPEG decoder would fill in what is missing with grey and call that success.
bool hasEndMarker(std::string_view file) {
    constexpr std::size_t kTail = 64;
    const std::string_view tail = file.substr(file.size() - std::min(file.size(), kTail));
    return tail.find(file.starts_with("\x89PNG") ? "IEND" : "\xFF\xD9") != std::string_view::npos;
}

}  // namespace

Bitmap Bitmap::decode(const AssetFolder& assets, const std::string& path) {
    const std::string file = assets.read(path);
    if (!hasEndMarker(file)) throw AssetError(path, "pixels", "are cut short");
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE));
    if (decoded == nullptr) throw AssetError(path, "pixels", IMG_GetError());

    Bitmap bitmap{decoded->w, decoded->h, std::vector(static_cast<std::size_t>(decoded->w) * decoded->h, kTransparent)};
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, viewOf(bitmap).get(), nullptr) != 0) {
        throw AssetError(path, "pixels", SDL_GetError());
    }
    return bitmap;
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
        const std::uint8_t alpha = std::max({pixel.r, pixel.g, pixel.b, pixel.a});
        if (alpha == 0 || alpha == 255) {
            pixel.a = alpha;
            continue;
        }
        const auto straight = [alpha](int value) {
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
            const int right = std::min(2 * x + 1, width - 1);
            const Color a = upper[2 * x], b = upper[right], c = lower[2 * x], d = lower[right];
            half.pixels.push_back({mean(a.r + b.r + c.r + d.r), mean(a.g + b.g + c.g + d.g),
                                   mean(a.b + b.b + c.b + d.b), mean(a.a + b.a + c.a + d.a)});
        }
    }
    return half;
}

void Bitmap::savePng(const std::string& file) const {
    if (IMG_SavePNG(viewOf(*this).get(), file.c_str()) != 0)
        throw Error("cannot write " + file + ": " + IMG_GetError());
}

}  // namespace mg
