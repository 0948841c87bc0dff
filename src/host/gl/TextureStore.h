#pragma once

#include <memory>
#include <vector>

#include "engine/draw/Texture.h"
#include "host/gl/ShelfPacker.h"

namespace mg {

class AssetFolder;
class GlWindow;
class Log;
struct Bitmap;

/// Puts textures on the graphics card when they are first needed, and keeps no copy. Small ones share atlas pages,
/// so that a whole window is drawn in a few calls.
class TextureStore final {
public:
    /// One GL texture: an atlas page, a large picture or a canvas.
    struct Page {
        unsigned name = 0;
        std::optional<ShelfPacker> packer;        ///< Only an atlas page has one.
        std::vector<ShelfPacker::Place> vacated;  ///< Shapes that wait to be drawn may still show these.
    };
    /// Where a texture's pixels lie.
    struct Slot final : Texture::Residence {
        ~Slot() override;

        std::shared_ptr<Page> page;  ///< None for a picture that cannot be decoded.
        ShelfPacker::Place place;
        Rect area{0, 0, 1, 1};  ///< In the page's texture coordinates.
        bool opaque = false;
        bool lacksMipmaps = false;  ///< Set for a large picture that could have them.
    };

    static constexpr int kAtlasSide = 2048;
    /// Every atlas page is white here, so that plain fills join whatever batch is under way.
    static constexpr float kWhitePoint = 2.0F / kAtlasSide;

    TextureStore(const GlWindow& window, const AssetFolder& assets, Log& log);

    /// Uploads the texture unless it is there. A picture that cannot be decoded is reported, once. A large one
    /// gets mipmaps the first time that it is to be drawn `shrunk`, at under half its size.
    const Slot& slotOf(const Texture& texture, bool shrunk = false);

    const Page& anyAtlasPage();

    /// Frees the pages and places whose textures have ended. No shapes may be waiting.
    void collectUnused();

private:
    void upload(const Texture& texture, Slot& slot, bool shrunk);
    void addToAtlas(const Bitmap& bitmap, Slot& slot);
    /// A bitmap without pixels leaves the page blank.
    std::shared_ptr<Page> addPage(const Bitmap& bitmap, bool withMipmaps = false);
    std::shared_ptr<Page> addAtlasPage();

    const GlWindow& window_;
    const AssetFolder& assets_;
    Log& log_;
    std::vector<std::shared_ptr<Page>> pages_;
    std::vector<std::shared_ptr<Page>> atlas_;
    int largestSide_ = 0;
    bool mipmapsAnySize_ = false;
};

}  // namespace mg
