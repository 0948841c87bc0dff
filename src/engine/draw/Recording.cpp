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
        if (!alike(entries_[index], other.entries_[index])) return false;
    }
    // Bit for bit, which is also quicker than comparing the numbers.
    return vertices_.empty() ||
           std::memcmp(vertices_.data(), other.vertices_.data(), vertices_.size() * sizeof(Vertex)) == 0;
}

bool Recording::alike(const Entry& one, const Entry& theirs) {
    const Texture* texture = one.paint.texture;
    if (texture != nullptr && texture->residence == nullptr) return false;
    return one.kind == theirs.kind && texture == theirs.paint.texture && one.paint.blend == theirs.paint.blend &&
           one.paint.grey == theirs.paint.grey && one.first == theirs.first && one.count == theirs.count &&
           one.quad == theirs.quad && one.look == theirs.look && (texture == nullptr || one.look == texture->look) &&
           one.rect == theirs.rect && one.inverted == theirs.inverted && one.middle == theirs.middle &&
           one.end == theirs.end;
}

bool Recording::isOf(const Entry& entry, Subset subset) {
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

Rect Recording::bounds(Subset subset) const {
    bool any = false;
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;
    for (const Entry& entry : entries_) {
        if (entry.kind != Kind::Shape || entry.count == 0 || !isOf(entry, subset)) continue;
        const Rect shape = boundsOf(entry);
        left = any ? std::min(left, shape.x) : shape.x;
        bottom = any ? std::min(bottom, shape.y) : shape.y;
        right = any ? std::max(right, shape.right()) : shape.right();
        top = any ? std::max(top, shape.top()) : shape.top();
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
                index = entry.end - 1;
                break;
            case Kind::Stencil:
                target.clipToStencil([&] { replayRange(target, index + 1, entry.middle, Subset::All); }, entry.inverted,
                                     [&] { replayRange(target, entry.middle, entry.end, subset); });
                index = entry.end - 1;
                break;
        }
    }
}

}  // namespace mg
