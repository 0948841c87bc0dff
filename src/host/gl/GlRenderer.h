#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/Renderer.h"
#include "host/Bitmap.h"
#include "host/gl/Batch.h"
#include "host/gl/TextureStore.h"

namespace mg {

class GlWindow;

/// Draws with OpenGL ES 2.0, in a window and headless alike. It often runs on a software rasteriser, so it spends
/// a little on every shape to save on every pixel: what is out of sight is dropped, large shapes go without
/// blending or a texture where they can, and the clear margins of a large picture are not filled.
class GlRenderer final : public Renderer {
public:
    GlRenderer(const GlWindow& window, const AssetFolder& assets, Log& log);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// Clears the window and draws the screen, letterboxed, into it.
    void drawFrame(Color background, const Drawing& content);
    /// Clears and draws only some parts of the screen, in design pixels, and leaves the rest of the window as it
    /// was. Answers those parts in the window's real pixels, from the bottom left.
    std::vector<Rect> drawParts(Color background, const std::function<void(const Rect& part)>& content,
                                std::span<const Rect> parts);
    /// While drawParts draws: clears a picture of the window's size, which is kept from frame to frame, and draws
    /// into it as into a whole frame. Answers whether it holds all that was drawn, which it does not when a picture
    /// had to wait.
    bool keepBackdrop(const Drawing& content);
    /// While drawParts draws: fills the part with the kept picture. Answers false, and draws nothing, when there is
    /// none of the window's present size.
    bool showBackdrop();
    /// Whether a part of a texture, in its texture coordinates, is known to have no pixel that lets through what
    /// lies under it.
    static bool isOpaque(const Texture& texture, const Rect& part);
    /// The size of the window, in real pixels.
    Size surfaceSize() const;
    /// The window's pixels, as the last frame left them.
    Bitmap readPixels() const;
    /// The draw calls of the last frame.
    int drawCalls() const { return drawCalls_; }
    /// The area that the shapes of the last frame covered, in the target's real pixels: what the rasteriser filled.
    double filledPixels() const { return filledPixels_; }
    /// The area that the last frame cleared to a colour, in the real pixels of its targets.
    double clearedPixels() const { return clearedPixels_; }
    /// The area of the solid middles that the last frame wrote as depths alone, in the real pixels of its fields.
    double depthPixels() const { return depthPixels_; }
    /// Whether a processor fills every pixel, as on a machine without a graphics card.
    bool fillsOnProcessor() const;
    /// Whether the last frame left out pictures that it had no time to decode.
    bool isBehind() const { return textures_.isBehind(); }
    /// Frees, between frames, what the textures that have ended held. A frame does so anyway.
    void freeEnded() { textures_.freeEnded(); }

    double pixelDensity() const override { return target_.density; }
    void prepare(const Texture& texture) override;
    void drawQuad(const Quad& quad, const Paint& paint) override { drawShape(quad, paint); }
    void drawTriangles(std::span<const Vertex> vertices, const Paint& paint) override;
    void clipToRect(const Rect& rect, const Drawing& content) override;
    void clipToStencil(const Drawing& stencil, bool inverted, const Drawing& content) override;
    void drawInto(const Texture& canvas, const Drawing& content) override;
    /// On a software rasteriser, draws the content at the design's own density, or a little under it in a crowd,
    /// and scales it to the window.
    void drawCoarse(const Drawing& content) override;
    /// Whether a coarse layer drawn in the window is drawn at about the design's density and scaled up.
    bool scalesCoarse() const;

    /// Real pixels per design pixel of what is drawn coarse.
    static constexpr double kCoarseDensity = 1;
    /// Of a crowded coarse field, as an endless raid's forty figures make, which the rasteriser fills a sixth
    /// cheaper for a softness that the scaling up and the crowd's motion hide: thirteen sixteenths, on which the
    /// screen is still a whole number of pixels each way.
    static constexpr double kCrowdedDensity = 0.8125;
    /// Of the coarse field of the last frame.
    double fieldDensity() const { return fieldDensity_; }

private:
    /// Room for a quad cut down to an octagon.
    using Octagon = std::array<Vertex, 8>;
    /// Where shapes go, and what holds them back.
    struct Target {
        unsigned framebuffer = 0;  ///< 0 is the window.
        Rect viewport;             ///< Real pixels.
        double density = 1;
        Rect clip;  ///< Design pixels.
        /// The clip as the whole frame has it, without the part being drawn. How a shape is drawn follows from what
        /// of it shows there, so that a part draws it with the same triangles as the whole frame does.
        Rect sight;
        unsigned stencilBits = 0;   ///< One for each stencil in force.
        unsigned stencilValue = 0;  ///< What those bits must be.
        unsigned writtenBit = 0;    ///< While a stencil is being drawn, its bit.
        bool flipped = false;       ///< Whether the top is in the first row, as in a canvas.
        bool window = false;        ///< Whether it is the window, or the kept picture that stands for it.
        /// Whether it holds its top row first and is drawn the same way round, as the window is, though its
        /// rows are counted from the bottom as a framebuffer's are.
        bool rowsAsWindow = false;
        bool depthTested = false;  ///< Whether it is a coarse field that leaves out what its shapes hide.
    };
    /// Where a shape of a coarse field hides all that lies under it, and at what depth.
    struct Solid {
        Octagon corners{};
        std::size_t count = 0;
        float depth = 0;
    };
    class Backdrop;
    class MiddlesByPlace;

    /// Before a frame: chooses the density of its coarse field from how many times over the last one filled the
    /// pixels that it drew, and answers whether that changed, when the frame must be drawn whole.
    bool chooseFieldDensity();
    /// A driver compiles code for each manner of drawing when it first meets it, which can take several frames'
    /// time. So each of the first frames, while the game loads, draws an empty shape in one of them.
    void rehearse();
    /// Reads back what has been drawn into a canvas, so that its picture is cut and filled as a large one is.
    void learnTexels(const Texture& canvas, unsigned framebuffer);
    /// Where in the window's or canvas's real pixels, from the bottom left, a target may draw.
    static Rect scissorOf(const Target& target);
    void aimAt(const Target& target);
    /// Does what asks GL to change what it draws, or where, now or, while a field's shapes wait, once they are drawn.
    void runGl(std::function<void()> work);
    /// Clears the box of the scissor, when it is the viewport's or a part of the window's, once a draw call first
    /// needs that: unless that call covers the viewport with a shape whose every pixel hides what lies under it, as
    /// a field's ground, its scaled-up picture or the stage map's page does, and makes the clear needless. A software
    /// rasteriser would fill those pixels twice. Any other box is cleared at once. Where the clear of the viewport
    /// comes after all, a `whole` one clears the whole surface, which is quicker than a part of it.
    void clearLater(Color color, bool whole = false);
    /// Clears a surface of this size: at once outside the viewport, where only the clear colours the margins of a
    /// letterboxed screen, and later within it where the scissor is the viewport's.
    void clearAround(Color color, Size surface);
    /// Before a draw call: does or drops the clears that wait, as the call needs them or covers their box. A clear
    /// of a framebuffer other than the window's is done before a call that may read it.
    void settleClear(const Batch::Call& call);
    /// Does the clears that wait, of one framebuffer or of all.
    void clearWaiting(std::optional<unsigned> framebuffer = std::nullopt);
    /// Draws a coarse field's shapes, but not where the solid middles of those in front of them hide them: a frame
    /// looks exactly as it would with all of them, since what lies under a solid pixel of a shape that is drawn
    /// without blending light onto it does not show.
    void drawHidingWhatIsHidden(const Target& field, const Drawing& content);
    /// Gives the shape about to be drawn its place among a field's, and its depth; outside a field, one past them all.
    std::size_t countInField();
    /// Of the `index`th shape of a field, placed on its page and drawn reading the sizes of it whose bits `levels`
    /// holds: keeps where it hides what lies under it, which for a picture is where filtering reads solid texels
    /// alone, unless no shape before it lies there to be hidden.
    void noteSolid(std::span<const Vertex> corners, const TextureStore::Slot* slot, std::size_t index,
                   std::uint32_t levels);
    /// Draws with another target, and returns to the present one whatever happens.
    void drawWith(const Target& target, const Drawing& content);
    /// Draws a shape, alone or as a part of a large one, which may be filled in a cheaper way.
    void drawShape(std::span<const Vertex> corners, const Paint& paint, bool partOfLarge = false);
    /// Cuts a picture's quad, whose corners are on their page, down to the octagon around the texels that show,
    /// where that saves enough pixels: answers the corners that it has put in `out`, or 0 to keep the quad.
    /// Beyond the octagon the filtering reads only clear texels, so what is left out showed nothing; within it a
    /// pixel may round to the next level, since its triangles are others.
    std::size_t outline(std::span<const Vertex> quad, const TextureStore::Slot& slot, Octagon& out) const;
    /// Cuts a large picture's quad, whose corners are on their page, down to the frame of four strips around the
    /// largest clear rectangle of the picture, where that saves enough pixels, as around a vignette. Beyond the
    /// frame the filtering reads only clear texels, so what is left out showed nothing.
    std::optional<std::array<Quad, 4>> frameAroundHole(std::span<const Vertex> quad,
                                                       const TextureStore::Slot& slot) const;
    /// Whether a picture's quad, whose corners are on their page, lays the texels upright on the target's pixels one
    /// to one, each texel's centre on a pixel's: there filtering reads one texel alone.
    bool fallsOnTexels(std::span<const Vertex> quad, const TextureStore::Page& page) const;
    /// Whether a picture's quad, whose corners are on their page, may be drawn reading the nearest texel: a large
    /// picture's or a canvas's that falls on the texels.
    bool readsNearest(std::span<const Vertex> quad, const TextureStore::Slot& slot, const Texture& texture,
                      bool large) const;
    /// Whether a picture's quad, whose corners are on their page, falls on its texels and shows nothing but texels
    /// that let nothing through where it is in sight, as the picture of a map's page does under the screen. A fill
    /// has no slot, and answers false.
    bool showsOnlySolid(std::span<const Vertex> quad, const TextureStore::Slot* slot) const;
    /// Adds a picture's quad, cut down to what shows of it, and answers the sizes of the picture that it reads, as
    /// `addShape` does.
    std::uint32_t addCut(std::span<const Vertex> quad, const TextureStore::Slot& slot, const Batch::Material& material,
                         bool large);
    /// Adds a shape that has been placed and cut, and counts what it fills. A shape of a page that has mipmaps reads
    /// the one that suits it, and each of its triangles may read another where it lies between two: answers a bit
    /// for each size read, the lowest for the picture's own.
    std::uint32_t addShape(std::span<const Vertex> corners, const Batch::Material& material,
                           const TextureStore::Page* page = nullptr);
    /// Moves the corners' texture points onto the page, and answers the material that draws them: in the shader that
    /// the paint and the target ask for, reading the nearest texel where that shows the same, and without blending a
    /// large shape that hides all under it, as an `opaque` one or one that shows only solid texels does.
    Batch::Material materialOf(std::span<Vertex> corners, const TextureStore::Slot* slot, const Paint& paint,
                               bool large, bool opaque);
    /// Both move the corners' texture points onto the page, and answer the material that draws them.
    Batch::Material placeFill(std::span<Vertex> corners, bool large);
    Batch::Material placePicture(std::span<Vertex> corners, const TextureStore::Slot& slot);

    using ClipControl = void (*)(unsigned origin, unsigned depth);

    const GlWindow& window_;
    /// Where the driver offers it, turns what a framebuffer is drawn into upside down, as in a window.
    ClipControl clipControl_ = nullptr;
    Batch batch_;
    TextureStore textures_;
    Target target_;
    std::unique_ptr<Backdrop> backdrop_;
    std::size_t backdropUsed_ = 0;  ///< The last frame that drew or showed it.
    std::unique_ptr<Backdrop> coarse_;
    std::size_t coarseUsed_ = 0;
    /// While a field's shapes wait: what they ask of GL, the middles that hide others, and how many there have been.
    std::vector<std::function<void()>>* deferred_ = nullptr;
    std::vector<Solid> solids_;
    /// A clear that waits for the first draw call into its framebuffer.
    struct WaitingClear {
        unsigned framebuffer = 0;
        std::array<int, 4> box{};  ///< The viewport and scissor, in real pixels.
        Color color;
        bool whole = false;
    };
    std::vector<WaitingClear> waitingClears_;
    std::size_t fieldShapes_ = 0;
    Rect fieldClip_;
    /// What the field's shapes drawn so far cover, within their clips: a middle hides nothing beyond it.
    Rect drawnBehind_;
    float depth_ = 0;           ///< Of the shape being drawn.
    double filledAtClear_ = 0;  ///< What had been filled when the part being drawn was cleared.
    Color background_;          ///< Of the frame being drawn.
    unsigned lastAtlasPage_ = 0;
    std::size_t frameCount_ = 0;
    int drawCalls_ = 0;
    double filled_ = 0;
    double filledPixels_ = 0;
    double cleared_ = 0;
    double clearedPixels_ = 0;
    double depths_ = 0;
    double depthPixels_ = 0;
    double fieldDensity_ = kCoarseDensity;
    double fieldFilled_ = 0;  ///< Of the frame being drawn, in the coarse field's pixels.
    double fieldDrawn_ = 0;   ///< The coarse field's pixels that the frame being drawn has drawn, all or a part.
};

}  // namespace mg
