/*
 * Stores drawing calls in two flat arrays: entries in drawing order, and the vertices to which
 * shapes point by index. A clip or stencil is one entry directly followed by what it holds, with
 * `end` as the index after the last of these, so a walk can step over the whole group or replay it
 * within its clip. The drawing calls append, while the comparing, measuring and replaying methods
 * only read. Calls for density, textures and canvases go straight to the renderer given to
 * `restart`, which is kept as a pointer and must outlive its use here.
 */
#include "engine/draw/Recording.h"

#include <algorithm>
#include <cstring>

#include "engine/draw/Texture.h"

namespace mg {

void Recording::restart(Renderer& source) {
    source_ = &source;
    entries_.clear();
    vertices_.clear();
}

bool Recording::drawsAlike(const Recording& other) const {
    if (entries_.size() != other.entries_.size() || vertices_.size() != other.vertices_.size()) return false;
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        // Both recordings start at 0, so no shift is needed. Equal `first` values make sure that
        // the single vertex comparison below sets the same shapes against each other.
        if (!alike(entries_[index], 0, other.entries_[index], 0) ||
            entries_[index].first != other.entries_[index].first) {
            return false;
        }
    }
    // Bit for bit, which is also quicker than comparing the numbers.
    return vertices_.empty() ||
           std::memcmp(vertices_.data(), other.vertices_.data(), vertices_.size() * sizeof(Vertex)) == 0;
}

std::size_t Recording::partsAlike(const Recording& other) const {
    std::size_t parts = 0;
    std::size_t mine = skipText(0);
    std::size_t theirs = other.skipText(0);
    // Each side skips its own top-level text, so shape, text, shape against shape, shape can still
    // give 2 parts. Text inside a clip or stencil is compared like everything else there.
    while (mine < entries_.size() && theirs < other.entries_.size() && partAlike(mine, other, theirs)) {
        mine = skipText(partEnd(mine));
        theirs = other.skipText(other.partEnd(theirs));
        ++parts;
    }
    return parts;
}

std::size_t Recording::partCount() const {
    std::size_t parts = 0;
    for (std::size_t index = skipText(0); index < entries_.size(); index = skipText(partEnd(index))) ++parts;
    return parts;
}

std::size_t Recording::partStart(std::size_t part) const {
    // Text before a part is not in it: with text at 0 and a shape at 1, part 0 starts at 1.
    std::size_t index = skipText(0);
    for (; part > 0 && index < entries_.size(); --part) index = skipText(partEnd(index));
    return index;
}

bool Recording::partAlike(std::size_t start, const Recording& other, std::size_t theirStart) const {
    const std::size_t length = partEnd(start) - start;
    if (other.partEnd(theirStart) - theirStart != length) return false;
    for (std::size_t step = 0; step < length; ++step) {
        const Entry& one = entries_[start + step];
        const Entry& theirs = other.entries_[theirStart + step];
        // Indices are compared relative to the start of the part: a clip at 5 with `end` 8 matches
        // one at 2 with `end` 5, as both hold two entries.
        if (!alike(one, start, theirs, theirStart)) return false;
        // `first` may differ between the recordings, so vertices are compared shape by shape. The
        // comparison is of bits, so 0 and -0 count as different.
        if (one.count != 0 && std::memcmp(vertices_.data() + one.first, other.vertices_.data() + theirs.first,
                                          one.count * sizeof(Vertex)) != 0) {
            return false;
        }
    }
    return true;
}

std::size_t Recording::partEnd(std::size_t start) const {
    const Entry& entry = entries_[start];
    return entry.kind == Kind::Shape ? start + 1 : entry.end;
}

std::size_t Recording::skipText(std::size_t index) const {
    while (index < entries_.size() && entries_[index].kind == Kind::Shape && isOf(entries_[index], Subset::Text)) {
        ++index;
    }
    return index;
}

bool Recording::alike(const Entry& one, std::size_t shift, const Entry& theirs, std::size_t theirShift) {
    const Texture* texture = one.paint.texture;
    if (texture != nullptr && texture->residence == nullptr) return false;
    // A clip or stencil holds the entries up to its end, which lie as far from it in both.
    const bool holdsAlike = one.kind == Kind::Shape || (one.middle - shift == theirs.middle - theirShift &&
                                                        one.end - shift == theirs.end - theirShift);
    // The recorded look must also be the texture's present one: 3 in both recordings still fails
    // if the texture's is 4 by now.
    return one.kind == theirs.kind && texture == theirs.paint.texture && one.paint.blend == theirs.paint.blend &&
           one.paint.grey == theirs.paint.grey && one.count == theirs.count && one.quad == theirs.quad &&
           one.look == theirs.look && (texture == nullptr || one.look == texture->look) && one.rect == theirs.rect &&
           one.inverted == theirs.inverted && holdsAlike;
}

bool Recording::isOf(const Entry& entry, Subset subset) {
    // Clips and stencils belong to every subset, so that a replay always reaches the shapes inside
    // them.
    if (entry.kind != Kind::Shape || subset == Subset::All) return true;
    // Text is drawn from rasters that have no file; so is a canvas, which is drawn with the text.
    const bool text = entry.paint.texture != nullptr && entry.paint.texture->path().empty();
    return text == (subset == Subset::Text);
}

Rect Recording::boundsOf(const Entry& entry) const {
    const std::span corners(vertices_.data() + entry.first, entry.count);
    if (corners.empty()) return {};
    const auto [left, right] = std::ranges::minmax(corners, {}, &Vertex::x);
    const auto [bottom, top] = std::ranges::minmax(corners, {}, &Vertex::y);
    return {left.x, bottom.y, right.x - left.x, top.y - bottom.y};
}

Rect Recording::bounds(Subset subset, std::size_t from, std::size_t to) const {
    bool any = false;
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;
    // Clips are not applied: shapes inside them count at full size, and so do a stencil's own, so
    // the result may exceed what shows. `from` must not exceed `to`, nor `to` the entry count.
    for (const Entry& entry : std::span(entries_).subspan(from, to - from)) {
        if (entry.kind != Kind::Shape || entry.count == 0 || !isOf(entry, subset)) continue;
        const Rect shape = boundsOf(entry);
        left = any ? std::min(left, shape.x) : shape.x;
        bottom = any ? std::min(bottom, shape.y) : shape.y;
        right = any ? std::max(right, shape.right()) : shape.right();
        top = any ? std::max(top, shape.top()) : shape.top();
        // Without this flag the starting zeros would count as a shape: one from 5 to 8 would give
        // 0 to 8.
        any = true;
    }
    return {left, bottom, right - left, top - bottom};
}

bool Recording::textLiesOnTop() const {
    std::vector<Rect> text;
    for (const Entry& entry : entries_) {
        if (entry.kind != Kind::Shape || entry.count == 0) continue;
        const Rect shape = boundsOf(entry);
        if (isOf(entry, Subset::Text)) {
            text.push_back(shape);
        } else if (std::ranges::any_of(text, [&](const Rect& glyph) {
                       // Rectangles that merely touch share no area and do not count. Clips are
                       // ignored here too, so the answer may be false where nothing visible
                       // overlaps.
                       const Rect shared = overlapOf(glyph, shape);
                       return shared.width > 0 && shared.height > 0;
                   })) {
            return false;
        }
    }
    return true;
}

void Recording::clipToRect(const Rect& rect, const Drawing& content) {
    addNested({.kind = Kind::Clip, .rect = rect}, content);
}

void Recording::clipToStencil(const Drawing& stencil, bool inverted, const Drawing& content) {
    const std::size_t index = addNested({.kind = Kind::Stencil, .inverted = inverted}, stencil);
    // What follows is the content: a stencil at 4 with two shapes of its own and three entries of
    // content gets `middle` 7 and `end` 10. If the stencil's drawing throws, the content never
    // runs.
    entries_[index].middle = entries_.size();
    try {
        content();
    } catch (...) {
        entries_[index].end = entries_.size();
        throw;
    }
    entries_[index].end = entries_.size();
}

void Recording::addShape(std::span<const Vertex> vertices, const Paint& paint, bool quad) {
    entries_.push_back({.paint = paint,
                        .first = static_cast<std::uint32_t>(vertices_.size()),
                        .count = static_cast<std::uint32_t>(vertices.size()),
                        .quad = quad,
                        .look = paint.texture != nullptr ? paint.texture->look : 0});
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

std::size_t Recording::addNested(Entry entry, const Drawing& content) {
    // An index, not a reference, because `content` may grow the vector and move its entries.
    const std::size_t index = entries_.size();
    entries_.push_back(entry);
    // Whatever happens, the entry holds what was added, so that the recording stays whole.
    try {
        content();
    } catch (...) {
        entries_[index].middle = entries_[index].end = entries_.size();
        throw;
    }
    entries_[index].middle = entries_[index].end = entries_.size();
    return index;
}

void Recording::replayRange(Renderer& target, std::size_t from, std::size_t to, Subset subset) const {
    for (std::size_t index = from; index < to; ++index) {
        const Entry& entry = entries_[index];
        if (!isOf(entry, subset)) continue;
        switch (entry.kind) {
            case Kind::Shape:
                target.drawKept({vertices_.data() + entry.first, entry.count}, entry.quad, entry.paint);
                break;
            case Kind::Clip:
                target.clipToRect(entry.rect, [&] { replayRange(target, index + 1, entry.end, subset); });
                // The target must not be this recording: adding entries could move the one that
                // `entry` refers to.
                index = entry.end - 1;
                // The loop's increment then lands on `end`, past what the nested call has drawn.
                break;
            case Kind::Stencil:
                // The stencil's own shapes are replayed in full whatever the subset, since they
                // define the region; only the content is filtered.
                target.clipToStencil([&] { replayRange(target, index + 1, entry.middle, Subset::All); }, entry.inverted,
                                     [&] { replayRange(target, entry.middle, entry.end, subset); });
                index = entry.end - 1;
                break;
        }
    }
}

}  // namespace mg
