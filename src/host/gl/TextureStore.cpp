#include "host/gl/TextureStore.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "host/Bitmap.h"
#include "host/gl/GlWindow.h"

namespace mg {
namespace {

bool suitsAtlas(const Bitmap& bitmap) {
    return bitmap.width <= 1024 && bitmap.height <= 512 && bitmap.pixels.size() <= 200'000;
}

/// Repeats the outermost pixels, so that filtering at a picture's edge never reads its neighbour.
Bitmap withBorder(const Bitmap& bitmap) {
    Bitmap bordered{bitmap.width + 2, bitmap.height + 2};
    bordered.pixels.reserve(static_cast<std::size_t>(bordered.width) * bordered.height);
    for (int y = -1; y <= bitmap.height; ++y) {
        const Color* row = &bitmap.pixels[std::clamp(y, 0, bitmap.height - 1) * bitmap.width];
        bordered.pixels.push_back(row[0]);
        bordered.pixels.insert(bordered.pixels.end(), row, row + bitmap.width);
        bordered.pixels.push_back(row[bitmap.width - 1]);
    }
    return bordered;
}

/// The mipmaps are made here, since a software rasteriser takes half a second to make its first.
void uploadLevels(const Bitmap& bitmap, int level, bool withSmaller) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.empty() ? nullptr : bitmap.pixels.data());
    if (withSmaller && bitmap.pixels.size() > 1) uploadLevels(bitmap.halved(), level + 1, true);
}

void paste(const TextureStore::Page& page, ShelfPacker::Place place, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, page.name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

}  // namespace

TextureStore::Slot::~Slot() {
    if (page != nullptr && page->packer) page->vacated.push_back(place);
}

TextureStore::TextureStore(const GlWindow& window, const AssetFolder& assets, Log& log)
    : window_(window), assets_(assets), log_(log), mipmapsAnySize_(SDL_GL_ExtensionSupported("GL_OES_texture_npot")) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestSide_);
}

const TextureStore::Slot& TextureStore::slotOf(const Texture& texture, bool shrunk) {
    const auto* present = static_cast<const Slot*>(texture.residence.get());
    if (present != nullptr && !(shrunk && present->lacksMipmaps)) return *present;
    window_.makeCurrent();
    auto slot = std::make_unique<Slot>();
    log_.guard([&] { upload(texture, *slot, shrunk); });
    texture.residence = std::move(slot);
    return static_cast<const Slot&>(*texture.residence);
}

const TextureStore::Page& TextureStore::anyAtlasPage() {
    return atlas_.empty() ? *addAtlasPage() : *atlas_.front();
}

void TextureStore::collectUnused() {
    for (const auto& page : atlas_) {
        for (const ShelfPacker::Place place : std::exchange(page->vacated, {})) page->packer->giveBack(place);
    }
    std::erase_if(pages_, [](const std::shared_ptr<Page>& page) {
        if (page.use_count() > 1) return false;
        glDeleteTextures(1, &page->name);
        return true;
    });
}

void TextureStore::upload(const Texture& texture, Slot& slot, bool shrunk) {
    Bitmap bitmap{static_cast<int>(texture.pixelSize().width), static_cast<int>(texture.pixelSize().height)};
    if (std::max(bitmap.width, bitmap.height) > largestSide_) {
        throw AssetError(texture.path(), "header", "the picture is larger than the graphics card allows");
    }
    if (!texture.path().empty()) {
        bitmap = Bitmap::decode(assets_, texture.path());
        slot.opaque = bitmap.premultiply();
    }
    for (const std::uint8_t alpha : std::exchange(texture.coverage, {})) {
        bitmap.pixels.push_back({alpha, alpha, alpha, alpha});
    }

    const bool isCanvas = bitmap.pixels.empty();
    if (!isCanvas && suitsAtlas(bitmap)) return addToAtlas(bitmap, slot);
    const bool canHaveMipmaps = mipmapsAnySize_ && !texture.path().empty();
    slot.page = addPage(bitmap, canHaveMipmaps && shrunk);
    slot.lacksMipmaps = canHaveMipmaps && !shrunk;
}

void TextureStore::addToAtlas(const Bitmap& bitmap, Slot& slot) {
    const Bitmap bordered = withBorder(bitmap);
    for (std::size_t index = 0; slot.page == nullptr; ++index) {
        const auto page = index < atlas_.size() ? atlas_[index] : addAtlasPage();
        if (const auto place = page->packer->take(bordered.width, bordered.height)) {
            slot.page = page;
            slot.place = *place;
        }
    }
    paste(*slot.page, slot.place, bordered);
    constexpr double kTexel = 1.0 / kAtlasSide;
    slot.area = {(slot.place.x + 1) * kTexel, (slot.place.y + 1) * kTexel, bitmap.width * kTexel,
                 bitmap.height * kTexel};
}

std::shared_ptr<TextureStore::Page> TextureStore::addPage(const Bitmap& bitmap, bool withMipmaps) {
    const auto page = pages_.emplace_back(std::make_shared<Page>());
    glGenTextures(1, &page->name);
    glBindTexture(GL_TEXTURE_2D, page->name);
    // Blending two mipmaps would double the cost of every pixel where there is no graphics card.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, withMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    uploadLevels(bitmap, 0, withMipmaps);
    return page;
}

std::shared_ptr<TextureStore::Page> TextureStore::addAtlasPage() {
    constexpr int kWhiteSide = 4;
    const auto page = atlas_.emplace_back(addPage({kAtlasSide, kAtlasSide}));
    paste(*page, *page->packer.emplace(kAtlasSide).take(kWhiteSide, kWhiteSide),
          {kWhiteSide, kWhiteSide, std::vector(kWhiteSide * kWhiteSide, kWhite)});
    return page;
}

}  // namespace mg
