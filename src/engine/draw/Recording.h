#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/platform/Renderer.h"

namespace mg {

/// What some nodes drew, kept so that it can be told apart from what they draw next time and drawn again later:
/// the shapes with their textures, tints and corners, within their clips and stencils. It asks the renderer that
/// it records for, which it must be given before anything is drawn, the density, and lets that one prepare
/// textures and fill canvases at once.
class Recording final : public Renderer {
public:
    /// Forgets what was drawn, to record anew for a renderer.
    void restart(Renderer& source);
    /// Whether both draw the same shapes with the same textures, which look as they did, in the same clips. A
    /// texture that no renderer has seen yet may have taken the place of an old one, and so draws differently.
    bool drawsAlike(const Recording& other) const;
    /// Of what was drawn at the top, outside any clip or stencil, a part is a shape or a clip or stencil with all
    /// that it holds; text is not counted. How many parts from the first on both draw alike, in the way that
    /// `drawsAlike` tells, whatever text lies among them.
    std::size_t partsAlike(const Recording& other) const;
    /// How many parts there are.
    std::size_t partCount() const;
    /// The index of the entry at which a part begins, or the number of entries for the one after the last.
    std::size_t partStart(std::size_t part) const;
    /// Of what was drawn: the text, which is set on the pixels' grid as it is drawn, or what else there is.
    enum class Subset : std::uint8_t { All, Text, Rest };
    /// The upright rectangle around every shape of a subset; empty when there is none.
    Rect bounds(Subset subset = Subset::All) const { return bounds(subset, 0, entries_.size()); }
    /// The same of the entries from the one at `from` to the one before `to`, which lie outside clips and stencils.
    Rect bounds(Subset subset, std::size_t from, std::size_t to) const;
    /// Whether no shape drawn after text covers any of it, so that the text may as well be drawn last.
    bool textLiesOnTop() const;
    /// Draws what was recorded of a subset, as it was drawn.
    void replay(Renderer& target, Subset subset = Subset::All) const {
        replayRange(target, 0, entries_.size(), subset);
    }
    /// The same of the entries from the one at `from` to the one before `to`, which lie outside clips and stencils.
    void replay(Renderer& target, Subset subset, std::size_t from, std::size_t to) const {
        replayRange(target, from, to, subset);
    }
    std::size_t entryCount() const { return entries_.size(); }

    double pixelDensity() const override { return source_->pixelDensity(); }
    void prepare(const Texture& texture) override { source_->prepare(texture); }
    void drawQuad(const Quad& quad, const Paint& paint) override { addShape(quad, paint, true); }
    void drawTriangles(std::span<const Vertex> vertices, const Paint& paint) override {
        addShape(vertices, paint, false);
    }
    void clipToRect(const Rect& rect, const Drawing& content) override;
    void clipToStencil(const Drawing& stencil, bool inverted, const Drawing& content) override;
    void drawInto(const Texture& canvas, const Drawing& content) override { source_->drawInto(canvas, content); }

private:
    enum class Kind : std::uint8_t { Shape, Clip, Stencil };

    /// A shape, or a clip or stencil that holds the entries up to `end`.
    struct Entry {
        Kind kind = Kind::Shape;
        Paint paint;
        std::uint32_t first = 0;  ///< A shape's first vertex.
        std::uint32_t count = 0;
        bool quad = false;
        std::uint32_t look = 0;  ///< Of a shape's texture, when it was drawn.
        Rect rect;               ///< Of a clip.
        bool inverted = false;   ///< Of a stencil.
        std::size_t middle = 0;  ///< Where a stencil's own shapes end and what it holds begins.
        std::size_t end = 0;
    };

    void addShape(std::span<const Vertex> vertices, const Paint& paint, bool quad);
    /// Adds an entry that holds what `content` adds, and answers its index.
    std::size_t addNested(Entry entry, const Drawing& content);
    /// Of two entries at the same place in parts that begin at `shift` and `theirShift`.
    static bool alike(const Entry& one, std::size_t shift, const Entry& theirs, std::size_t theirShift);
    bool partAlike(std::size_t start, const Recording& other, std::size_t theirStart) const;
    /// The entry after a part that begins at `start`.
    std::size_t partEnd(std::size_t start) const;
    /// The first entry from `index` on that is not a shape of text.
    std::size_t skipText(std::size_t index) const;
    /// Whether an entry is a shape of a subset; a stencil's own shapes belong to every one.
    static bool isOf(const Entry& entry, Subset subset);
    Rect boundsOf(const Entry& entry) const;
    void replayRange(Renderer& target, std::size_t from, std::size_t to, Subset subset) const;

    Renderer* source_ = nullptr;
    std::vector<Entry> entries_;
    std::vector<Vertex> vertices_;
};

}  // namespace mg
