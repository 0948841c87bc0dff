#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/platform/Renderer.h"

namespace mg {

/// What an engine draws in one frame, kept so that the frame can be drawn later, and only where it differs from the
/// last one. It stands between an engine and the real renderer. What is drawn into a canvas goes straight through,
/// since what it shows may end with the drawing.
class DrawList final : public Renderer {
public:
    /// A picture of the whole screen that the renderer may keep from frame to frame. While something changes in
    /// frame after frame, the picture holds what lies under it, which stays the same, so that a part is drawn as
    /// the picture and what changes, with what lies over that.
    struct Backdrop {
        /// Clears the picture and draws into it as into a whole frame. Answers whether it holds all of it.
        std::function<bool(const Drawing& content)> keep;
        /// Fills the part being drawn with the picture. Answers false, having drawn nothing, when it cannot.
        std::function<bool()> show;
        /// Whether the renderer draws a coarse layer at a lower density and scales it up. The picture then never
        /// ends within one: what the layer holds after the end would be scaled up apart from what it holds before,
        /// and filtered otherwise than the whole layer is.
        std::function<bool()> scalesCoarse;
    };

    /// `opaque` tells of a part of a texture, in its texture coordinates, whether it hides all that it is drawn over.
    DrawList(Renderer& target, std::function<bool(const Texture&, const Rect& part)> opaque, Backdrop backdrop = {})
        : target_(target), opaque_(std::move(opaque)), backdrop_(std::move(backdrop)) {}

    /// Keeps the list drawn so far as the last one, and starts an empty one for a frame at this density.
    void begin(double density);
    /// Where, in design pixels, the list may draw differently from the last one, as a few rectangles: none when it
    /// draws the same shapes with the same textures, the whole screen when a canvas has been painted. A texture
    /// that the renderer has not yet seen counts as different wherever it is drawn.
    std::vector<Rect> changedAreas() const;
    /// Draws the list with the real renderer, where it shows in a part of the screen: without what lies under a
    /// shape that hides all of the part, or under what the backdrop holds. The first part of a frame sees whether
    /// the backdrop still holds what the list draws there, and draws it anew when it does not.
    void drawPart(const Rect& part);
    /// Draws all of the list with the real renderer, as it is, with nothing left out and nothing kept.
    void drawWhole() const { drawRange(0, current_.entries.size()); }
    /// Where the list draws a picture that has come to look different since it was drawn into the list, as when
    /// mipmaps have been made for it while the frame was drawn: all of that must be drawn again. Takes the new looks
    /// as the list's own, and lets go of a backdrop that holds an old one.
    std::vector<Rect> takeNewLooks();
    /// How many of the list's first entries the backdrop holds, for this frame: none when there is no backdrop.
    std::size_t kept() const { return keptEnd_; }

    double pixelDensity() const override { return passing_ > 0 ? target_.pixelDensity() : density_; }
    void prepare(const Texture& texture) override { target_.prepare(texture); }
    void drawQuad(const Quad& quad, const Paint& paint) override;
    void drawTriangles(std::span<const Vertex> vertices, const Paint& paint) override;
    void clipToRect(const Rect& rect, const Drawing& content) override;
    void clipToStencil(const Drawing& stencil, bool inverted, const Drawing& content) override;
    void drawInto(const Texture& canvas, const Drawing& content) override;
    void drawCoarse(const Drawing& content) override;

private:
    enum class Kind : std::uint8_t { Shape, Clip, Stencil, Coarse };

    /// A shape, or a clip or coarse layer that holds the entries up to `end`.
    struct Entry {
        Kind kind = Kind::Shape;
        Paint paint;
        std::uint32_t first = 0;  ///< A shape's first vertex.
        std::uint32_t count = 0;  ///< A shape's vertices, in a quad's order or as triangles.
        bool quad = false;
        std::uint32_t look = 0;  ///< Of a shape's texture, when it was added.
        Rect rect;               ///< Of a clip to a rectangle.
        bool inverted = false;   ///< Of a stencil.
        std::size_t middle = 0;  ///< Where a stencil's shape ends and its content begins.
        std::size_t end = 0;
    };
    /// What an area was cut back to under a shape, which stays so while the shape and its picture do.
    struct Trim {
        std::array<Vertex, 4> corners;
        const Texture* texture = nullptr;
        std::uint32_t look = 0;
        Rect area;
        Rect trimmed;
    };
    struct List {
        std::vector<Entry> entries;
        std::vector<Vertex> vertices;
        bool fresh = false;  ///< Whether it must be drawn whatever the last one was.

        /// The part of the screen that an entry may colour.
        Rect boundsOf(std::size_t index) const;
    };

    static constexpr std::size_t kAll = SIZE_MAX;

    /// Joins areas whose union covers no more than they do together, and all of them when there are many; leaves out
    /// of each what those before it cover.
    static std::vector<Rect> merge(std::vector<Rect> areas);
    /// Whether two entries draw alike, with what they hold before `limit`.
    static bool alike(const List& one, std::size_t index, const List& other, std::size_t otherIndex,
                      std::size_t limit = kAll);
    /// Whether two clips, stencils or coarse layers, each at `index` of its list, draw alike but for what they hold,
    /// which differs only before the last `tail` entries, alike in both and held in both.
    static bool holdsTheChange(const List& one, const List& other, std::size_t index, std::size_t tail);
    /// How many entries begin both lists alike.
    static std::size_t alikeHead(const List& one, const List& other);

    void addShape(std::span<const Vertex> vertices, const Paint& paint, bool quad);
    /// Lets what `content` draws go straight to the renderer, left out of the list.
    void drawStraight(const Drawing& content);
    /// Adds an entry that holds what `content` adds.
    std::size_t addNested(Entry entry, const Drawing& content);
    /// Takes back the clip or coarse layer at `index`, the last entry, when it holds nothing: it would draw nothing,
    /// and a coarse one would still cost the renderer a clear of its picture, as a fight's empty field does under
    /// every other screen.
    void leaveOutIfEmpty(std::size_t index);
    /// Draws the entries from `from` to `to`, of which those that a clip or stencil holds only up to `limit`.
    void drawRange(std::size_t from, std::size_t to, std::size_t limit = kAll) const;
    /// Draws the entries from `start` on, within the clips and stencils that hold it, looking for it among the
    /// entries from `from` to `to`.
    void drawFromWithinClips(std::size_t start, std::size_t from, std::size_t to) const;
    /// Where a part may begin to be drawn over a backdrop of the entries before `head`: not within a stencil's
    /// own shapes, nor within a coarse layer that the renderer scales up.
    std::size_t startOf(std::size_t head) const;
    /// Sees, once a frame, whether the backdrop holds what it should, and draws it anew when it does not.
    void keepBackdrop();
    bool backdropHolds() const;
    /// Adds where a picture that the renderer has not yet seen would appear.
    void addUnseen(std::vector<Rect>& areas) const;
    /// An upright quad that may hide what lies under it, with its edges.
    struct Cover {
        std::size_t index = 0;
        double left = 0;
        double right = 0;
        double bottom = 0;
        double top = 0;

        bool holds(const Rect& part) const {
            return left <= part.x && right >= part.right() && bottom <= part.y && top >= part.top();
        }
    };

    /// The shapes outside a clip or stencil, from the entry `from` on, that may hide all that lies under them in
    /// some area: the few opaque quads among a frame's many shapes, which each changed area is then held against.
    std::vector<Cover> mayHide(std::size_t from) const;
    /// The edges of a shape that is an opaque upright quad, drawn over what lies under it, which may hide that.
    std::optional<Cover> coverOf(std::size_t index) const;
    /// Whether an entry hides all that lies under it in the part.
    bool hides(std::size_t index, const Rect& part) const;
    /// Whether the opaque upright quad hides all that lies under it in a part within its edges.
    bool hidesWithin(const Cover& cover, const Rect& part) const;
    /// Cuts back each side of the area along which an opaque quad that lies right across it hides all under it, as
    /// a bar along the top of the screen hides a page that is dragged under it: within the cut the area looks as it
    /// did.
    void trimUnder(const Cover& cover, Rect& area) const;
    /// The deepest of the bands along one side of an area, up to `most` deep, in which the quad hides all: found to
    /// within a real pixel, which a part then takes in whole. `band` gives the band of a depth.
    double hiddenDepth(const Cover& cover, double most, const std::function<Rect(double depth)>& band) const;

    Renderer& target_;
    std::function<bool(const Texture&, const Rect&)> opaque_;
    double density_ = 1;
    int passing_ = 0;  ///< While above 0, everything goes straight to the renderer.
    List current_;
    List last_;
    Backdrop backdrop_;
    /// The list as it was when the backdrop was drawn, which holds its first `keptEnd_` entries.
    List kept_;
    std::size_t keptEnd_ = 0;
    double keptDensity_ = 0;
    /// How many entries began the last list as they began the one before it; none when the two were alike.
    std::size_t lastHead_ = 0;
    bool planned_ = false;  ///< Whether this frame has seen to its backdrop.
    std::int64_t frame_ = 0;
    std::int64_t keptAt_ = INT64_MIN / 2;  ///< The frame that last drew a backdrop.
    /// The latest cuts, since finding one reads many texels and a drag asks for the same in every frame.
    mutable std::vector<Trim> trims_;
};

}  // namespace mg
