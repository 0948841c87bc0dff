#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/draw/Texture.h"
#include "host/Bitmap.h"
#include "host/gl/ShelfPacker.h"

namespace mg {

class AssetFolder;
class GlWindow;
class Log;
class PictureFile;

/// Puts textures on the graphics card when they are first needed, and keeps no copy. Small ones share atlas pages,
/// so that a whole window is drawn in a few calls, and stay as long as their textures. Large ones share a budget:
/// one that needs room gets it from those that were used longest ago, unless they are `kept`. So nothing goes
/// while nothing new comes, and a fight that has prepared its pictures loses none of them.
class TextureStore final {
public:
    /// Where the texels that show lie in an area of a page: the least and the most of x, y, x + y and x - y over
    /// their corners, in texels from the page's top left.
    struct Outline {
        std::array<double, 4> least{};
        std::array<double, 4> most{};
    };
    /// One GL texture: an atlas page, a large picture or a canvas.
    struct Page {
        unsigned name = 0;                        ///< 0 once it has had to make room.
        std::optional<ShelfPacker> packer;        ///< Only an atlas page has one.
        int side = 0;                             ///< Of an atlas page.
        std::vector<ShelfPacker::Place> vacated;  ///< Shapes that wait to be drawn may still show these.
        const Texture* picture = nullptr;         ///< The large picture that it holds, if any.
        std::int64_t lastUsed = 0;                ///< The number of a frame.
        int width = 0;                            ///< In texels.
        int height = 0;
        /// Of a large picture that is clear in places, one flag a texel, in rows from the top: whether it shows.
        std::vector<bool> shows;
        /// Likewise of a large picture that lets something through in places: whether it hides what lies under it.
        std::vector<bool> solid;
        /// The outlines found so far, by their areas' left, top, right and bottom texel edges; none for an area
        /// that shows nothing.
        std::map<std::array<int, 4>, std::optional<Outline>> outlines;
        /// The rectangles of solid texels found so far, by their areas' edges and with their own.
        std::map<std::array<int, 4>, std::vector<std::array<int, 4>>> solidParts;
        /// Of a picture that is drawn small at times: where it and its mipmaps, each half the size of the one
        /// before, lie in its texture, which holds them all, in the texture's coordinates, the picture first. Texture
        /// points on the page are the picture's own, and each shape reads the size that a rasteriser would choose for
        /// it as a mipmap, so that the rasteriser need not work out a level for every few pixels.
        std::vector<Rect> levels;
        /// The largest rectangle of clear texels, by its left, top, right and bottom edges, once it has been
        /// looked for; empty where there is none.
        std::optional<std::array<int, 4>> hole;
        /// Of a canvas, by the same edges: the rectangle around its middle, as far as the middle's row and column
        /// let nothing through, where no texel within it lets anything through; empty otherwise.
        std::array<int, 4> solidCore{};
    };
    /// Where a texture's pixels lie.
    struct Slot final : Texture::Residence {
        ~Slot() override;

        std::shared_ptr<Page> page;  ///< None for a picture that cannot be decoded.
        ShelfPacker::Place place;
        Rect area{0, 0, 1, 1};  ///< In the page's texture coordinates.
        bool opaque = false;
        bool lacksMipmaps = false;  ///< Set for a large picture until it has them.
    };

    /// About what a fight needs. What is prepared or drawn together may exceed it.
    static constexpr std::size_t kBudgetBytes = 48'000'000;
    /// Every atlas page is white here, so that plain fills join whatever batch is under way.
    static constexpr float kWhitePoint = 0;

    TextureStore(const GlWindow& window, const AssetFolder& assets, Log& log);

    /// Uploads the texture unless it is there, and counts it as used. A picture that cannot be decoded is reported,
    /// once. A large one gets mipmaps as soon as it `shrinks`.
    const Slot& slotOf(const Texture& texture);

    /// Whether the texture is there or may still be decoded in this frame. A window with many new pictures so gets
    /// them over a few frames, from the back to the front, rather than stalling one.
    bool hasTimeFor(const Texture& texture);
    /// Learns which texels of a canvas show and which let nothing through, from its texels as they have been drawn,
    /// in rows from the first that a picture is read from: so that its picture is cut and filled as a large one is.
    /// Of one that lets nothing through but at its edges, as the picture of a map's page, it learns its solid core
    /// alone, which is quick to find, where the flags of every texel would take long and cut nothing away.
    static void learnTexels(const Texture& canvas, std::span<const Color> texels);
    /// Makes a texture that keeps to its edges and is read alike whether it is drawn larger or smaller, blending the
    /// texels next to a point or taking the nearest, binds it, and gives it the bitmap's pixels, or leaves it blank
    /// where it has none.
    static unsigned makeTexture(const Bitmap& bitmap, bool nearest = false);
    /// Decodes a picture that was too large for the frame's share, once the frame has little else to do.
    void endFrame();
    /// Whether a picture has had to wait in this frame.
    bool isBehind() const { return behind_; }

    /// Where the texels that show lie in a part of a slot's page, given in its texture coordinates; none when that
    /// is not known, or nothing shows.
    static std::optional<Outline> outlineOf(const Slot& slot, const Rect& shown);
    /// The largest rectangle of clear texels in a large picture, by its left, top, right and bottom texel edges from
    /// the page's top left; none when that is not known, and an empty one when there is no clear texel.
    static std::optional<std::array<int, 4>> holeOf(const Slot& slot);
    /// A few large rectangles of texels that let nothing through in a part of a slot's page, given in its texture
    /// coordinates, by their left, top, right and bottom texel edges from the page's top left, the largest first;
    /// none when that is not known, or there are none.
    static std::vector<std::array<int, 4>> solidPartsOf(const Slot& slot, const Rect& shown);
    /// Whether no texel in a part of a slot's page, given in its texture coordinates, lets through what lies under
    /// it; false where that is not known.
    static bool isSolid(const Slot& slot, const Rect& shown);

    const Page& anyAtlasPage();
    /// A page that lasts until the next frame and shows nothing in particular.
    const Page& scratchPage(int width, int height);

    /// Frees the pages and places whose textures have ended. No shapes may be waiting.
    void beginFrame();
    /// The same between frames, for an engine that has ended where no frame may follow soon.
    void freeEnded();
    /// Copies the small pictures placed on atlas pages since the last call to GL. A software rasteriser finishes
    /// the drawing that uses a texture before it lets the texture change, so one copy before each draw call costs
    /// far less than one for each glyph of a new window.
    void uploadPlaced();

private:
    void upload(const Texture& texture, Slot& slot);
    void addLargePicture(const PictureFile& file, bool withMipmaps, Slot& slot);
    void addMipmaps(const Texture& texture, Slot& slot);
    /// Gives the page a texture that holds its picture and the picture's mipmaps, from the bands of the picture.
    void addLevels(Page& page, const std::function<Bitmap(int top)>& bandAt);
    void makeRoom(std::size_t wanted);
    void addToAtlas(const Bitmap& bitmap, Slot& slot);
    /// A bitmap without pixels leaves the page blank.
    std::shared_ptr<Page> addPage(const Bitmap& bitmap);
    std::shared_ptr<Page> addAtlasPage();

    struct Placed {
        std::shared_ptr<Page> page;
        ShelfPacker::Place place;
        Bitmap bitmap;
    };

    const GlWindow& window_;
    const AssetFolder& assets_;
    Log& log_;
    std::vector<std::shared_ptr<Page>> pages_;
    std::vector<std::shared_ptr<Page>> atlas_;
    std::vector<Placed> placed_;     ///< On atlas pages, and not yet in GL.
    std::vector<unsigned> retired_;  ///< Textures that shapes which wait to be drawn may still read.
    std::int64_t frame_ = 0;
    std::size_t decodedBytes_ = 0;  ///< In this frame, for drawing.
    bool behind_ = false;
    const Texture* oversized_ = nullptr;  ///< The first that waited in this frame.
    int oversizedWaits_ = 0;
    int largestSide_ = 0;
};

}  // namespace mg
