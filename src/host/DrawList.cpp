/*
 * Records what a frame draws as a flat list, compares it with the list of the frame before, and
 * replays to the target what a part of the screen needs. A nested entry stands before its children
 * and holds the index where they end, so a walk can step into it or jump over it. After begin, the
 * draw and clip calls fill current_; changedAreas then tells what to redraw, and drawPart draws
 * one part. The first keptEnd_ entries may be held as a backdrop, which is shown instead of
 * drawing them again.
 */
#include "host/DrawList.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/draw/Texture.h"

namespace mg {
namespace {

/// Filtering and the rounding to whole pixels may colour a little beyond a shape's corners.
constexpr double kMargin = 2;

bool operator==(const Paint& one, const Paint& other) {
    return one.texture == other.texture && one.blend == other.blend && one.grey == other.grey;
}

// An empty rectangle adds nothing. Without these two checks, joining onto a fresh Rect would
// stretch the result to wherever that empty one lies.
Rect unite(const Rect& one, const Rect& other) {
    if (one.width <= 0 || one.height <= 0) return other;
    if (other.width <= 0 || other.height <= 0) return one;
    const double x = std::min(one.x, other.x);
    const double y = std::min(one.y, other.y);
    return {x, y, std::max(one.right(), other.right()) - x, std::max(one.top(), other.top()) - y};
}

/// What of one rectangle lies outside another: up to four bands, below, above, left and right of it.
std::vector<Rect> without(const Rect& one, const Rect& other) {
    // Taking {4, 4, 2, 2} out of {0, 0, 10, 10} gives bottom 4 and top 6, and the bands {0, 0, 10,
    // 4}, {0, 6, 10, 4}, {0, 4, 4, 2} and {6, 4, 4, 2}, which do not overlap. Rectangles that only
    // touch count as apart.
    const double bottom = std::max(one.y, other.y);
    const double top = std::min(one.top(), other.top());
    if (std::max(one.x, other.x) >= std::min(one.right(), other.right()) || bottom >= top) return {one};
    std::vector<Rect> rest;
    const auto add = [&](double x, double y, double width, double height) {
        if (width > 0 && height > 0) rest.push_back({x, y, width, height});
    };
    add(one.x, one.y, one.width, bottom - one.y);
    add(one.x, top, one.width, one.top() - top);
    add(one.x, bottom, other.x - one.x, top - bottom);
    add(other.right(), bottom, one.right() - other.right(), top - bottom);
    return rest;
}

// Needs at least one vertex, as there is no smallest of none; the caller below answers an empty
// shape itself.
Rect boundsOf(std::span<const Vertex> vertices) {
    const auto [left, right] = std::ranges::minmax(vertices, {}, &Vertex::x);
    const auto [bottom, top] = std::ranges::minmax(vertices, {}, &Vertex::y);
    return {left.x - kMargin, bottom.y - kMargin, right.x - left.x + 2 * kMargin, top.y - bottom.y + 2 * kMargin};
}

}  // namespace

Rect DrawList::List::boundsOf(std::size_t index) const {
    const Entry& entry = entries[index];
    switch (entry.kind) {
        case Kind::Shape: return entry.count == 0 ? Rect{} : mg::boundsOf({vertices.data() + entry.first, entry.count});
        case Kind::Clip:
        case Kind::Stencil:
        case Kind::Coarse: break;
    }
    // A shape that has left the clip, or come into it, shows anew outside it. The stencil's own shapes colour
    // nothing.
    Rect bounds = entry.kind == Kind::Clip ? entry.rect : Rect{};
    // The walk is flat, so shapes at any depth are met here without recursing into nested entries.
    // They are joined uncut by the clips around them, so the bounds may be larger than what shows,
    // but not smaller.
    for (std::size_t inner = entry.kind == Kind::Stencil ? entry.middle : index + 1; inner < entry.end; ++inner) {
        if (entries[inner].kind == Kind::Shape) bounds = unite(bounds, boundsOf(inner));
    }
    return bounds;
}

// Ends are compared as distances from the entry itself, so one that has only moved in the list
// still matches: a clip at 5 ending at 9 is like one at 7 ending at 11. Ends beyond the limit
// count as the limit, which lets a container that reaches past a kept stretch match by its kept
// portion alone. Both indices must lie below the limit, as the distances are unsigned. Children
// are not looked at; they are compared at their own indices.
bool DrawList::alike(const List& one, std::size_t index, const List& other, std::size_t otherIndex, std::size_t limit) {
    const Entry& a = one.entries[index];
    const Entry& b = other.entries[otherIndex];
    // Bit for bit, which is also quicker than comparing the numbers.
    const bool nested = a.kind != Kind::Shape;
    const auto within = [&](std::size_t end, std::size_t start) { return std::min(end, limit) - start; };
    return a.kind == b.kind && a.paint == b.paint && a.count == b.count && a.quad == b.quad && a.look == b.look &&
           a.rect == b.rect && a.inverted == b.inverted &&
           (!nested || (within(a.middle, index) == within(b.middle, otherIndex) &&
                        within(a.end, index) == within(b.end, otherIndex))) &&
           std::memcmp(one.vertices.data() + a.first, other.vertices.data() + b.first, a.count * sizeof(Vertex)) == 0;
}

// Tells whether two containers at the same index differ only in how much they hold. Their ends
// must leave equally many entries behind them, all within the tail that is known to be alike. With
// lists of 11 and 10 entries, clips that end at 9 and 8 both leave 2, which passes when the tail
// is at least 2.
bool DrawList::holdsTheChange(const List& one, const List& other, std::size_t index, std::size_t tail) {
    const Entry& a = one.entries[index];
    const Entry& b = other.entries[index];
    if (a.kind == Kind::Shape || a.kind != b.kind || !(a.paint == b.paint) || !(a.rect == b.rect) ||
        a.inverted != b.inverted) {
        return false;
    }
    const auto endsAlike = [&](std::size_t oneEnd, std::size_t otherEnd) {
        return one.entries.size() - oneEnd == other.entries.size() - otherEnd && one.entries.size() - oneEnd <= tail;
    };
    return endsAlike(a.end, b.end) && (a.middle == b.middle || endsAlike(a.middle, b.middle));
}

// A container that has gained or lost a child has another end, so the head stops at the container,
// not at the child inside it.
std::size_t DrawList::alikeHead(const List& one, const List& other) {
    const std::size_t most = std::min(one.entries.size(), other.entries.size());
    std::size_t head = 0;
    while (head < most && alike(one, head, other, head)) ++head;
    return head;
}

void DrawList::begin(double density) {
    // On entry current_ is still the frame just finished and last_ the one before it, so this
    // comparison must come before the swap.
    const std::size_t head = alikeHead(current_, last_);
    const bool same = !current_.fresh && head == current_.entries.size() && head == last_.entries.size();
    // Two wholly alike frames leave 0, so that a change after a still spell finds no common head
    // here and keepBackdrop makes no backdrop for it.
    lastHead_ = same ? 0 : head;
    planned_ = false;
    ++frame_;
    // Swapping and then clearing reuses the storage of both lists from frame to frame.
    std::swap(current_, last_);
    current_.entries.clear();
    current_.vertices.clear();
    current_.fresh = false;
    density_ = density;
}

namespace {

/// What lies out of sight is never drawn, and would only make the areas that it joins larger.
void addInSight(std::vector<Rect>& areas, const Rect& area) {
    const Rect visible = overlapOf(area, Rect::of(kScreen));
    if (visible.width > 0 && visible.height > 0) areas.push_back(visible);
}

}  // namespace

std::vector<Rect> DrawList::changedAreas() const {
    if (current_.fresh) return {Rect::of(kScreen)};
    // What differs lies between the longest run of entries that begins both lists alike and the longest that ends
    // them alike. Wherever no entry of that stretch, old or new, may colour a pixel, the pixel keeps its colour.
    const std::size_t count = current_.entries.size();
    const std::size_t lastCount = last_.entries.size();
    std::size_t head = alikeHead(current_, last_);
    std::size_t tail = 0;
    // The bound keeps tail and head from overlapping in the shorter list. With A B C now and A B B
    // C before, the head is 2 and the tail 1, which leaves nothing of the new list and the second
    // B of the old one.
    while (tail < std::min(count, lastCount) - head && alike(current_, count - 1 - tail, last_, lastCount - 1 - tail))
        ++tail;
    // A clip around most of the screen, say, that holds a shape more or less, differs only in what it holds.
    while (count != lastCount && head < std::min(count, lastCount) - tail &&
           (alike(current_, head, last_, head) || holdsTheChange(current_, last_, head, tail))) {
        // The entry after a container is its first child, so this step goes inside it, and the
        // children are then compared in turn.
        ++head;
    }
    std::vector<Rect> areas;
    if (count == lastCount) {
        // The same entries in the same places, of which some have changed.
        for (std::size_t index = head; index < count - tail; ++index) {
            if (alike(current_, index, last_, index)) continue;
            // Both places are needed: the new one to show the shape, and the old one to paint over
            // where it was.
            addInSight(areas, current_.boundsOf(index));
            addInSight(areas, last_.boundsOf(index));
        }
    } else {
        for (std::size_t index = head; index < count - tail; ++index) addInSight(areas, current_.boundsOf(index));
        for (std::size_t index = head; index < lastCount - tail; ++index) addInSight(areas, last_.boundsOf(index));
    }
    // Added before the test for hiding, so that a new picture under an opaque piece costs nothing
    // either.
    addUnseen(areas);
    // Where a shape that comes later, alike in both lists, hides all that lies under it, both look alike: as under
    // an opaque window. A crowd's hundreds of areas are each held against the dozens of opaque pieces of the controls
    // over it, most of which lie far from the area: their edges alone tell.
    const std::vector<Cover> covers = mayHide(count - tail);
    // Done before merging, since a joined area may reach beyond a cover that hides each of its
    // parts.
    std::erase_if(areas, [&](const Rect& area) {
        return std::ranges::any_of(covers,
                                   [&](const Cover& cover) { return cover.holds(area) && hidesWithin(cover, area); });
    });
    std::vector<Rect> merged = merge(std::move(areas));
    // What could not be dropped whole may still lose its hidden edges. Each cover works on what
    // the covers before it have left.
    for (Rect& area : merged) {
        for (const Cover& cover : covers) trimUnder(cover, area);
    }
    std::erase_if(merged, [](const Rect& area) { return !(area.width > 0) || !(area.height > 0); });
    return merged;
}

void DrawList::addUnseen(std::vector<Rect>& areas) const {
    // A picture that the renderer has not yet seen appears where it is drawn, unless the renderer leaves it out
    // because no part of it is in sight, within its clips.
    std::vector<std::pair<std::size_t, Rect>> clips;  // The end of each clip that holds the entry, and what it shows.
    for (std::size_t index = 0; index < current_.entries.size(); ++index) {
        while (!clips.empty() && clips.back().first <= index) clips.pop_back();
        const Entry& entry = current_.entries[index];
        const Rect shown = clips.empty() ? Rect::of(kScreen) : clips.back().second;
        // Pushed after shown was read, so it holds for the entries inside the clip. It is already
        // cut by the clips around it, so the last element alone tells what shows.
        if (entry.kind == Kind::Clip) clips.emplace_back(entry.end, overlapOf(entry.rect, shown));
        const Texture* texture = entry.paint.texture;
        if (entry.kind != Kind::Shape || texture == nullptr || texture->residence != nullptr) continue;
        const Rect bounds = current_.boundsOf(index);
        // The margin is taken off again for the test, as it is not a place where the shape itself
        // is drawn. The area that is then added keeps the margin.
        const Rect drawn{bounds.x + kMargin, bounds.y + kMargin, bounds.width - 2 * kMargin,
                         bounds.height - 2 * kMargin};
        if (const Rect inSight = overlapOf(drawn, shown); inSight.width > 0 && inSight.height > 0) {
            addInSight(areas, overlapOf(bounds, shown));
        }
    }
}

// Finds shapes whose picture has changed its look since they were recorded. The new look is stored
// in the entry, so the same change is not answered twice.
std::vector<Rect> DrawList::takeNewLooks() {
    std::vector<Rect> areas;
    for (std::size_t index = 0; index < current_.entries.size(); ++index) {
        Entry& entry = current_.entries[index];
        const Texture* texture = entry.paint.texture;
        if (entry.kind != Kind::Shape || texture == nullptr || entry.look == texture->look) continue;
        entry.look = texture->look;
        addInSight(areas, current_.boundsOf(index));
        // The backdrop was drawn with the old look, so it is given up; a keptEnd_ of 0 means that
        // there is none.
        if (index < keptEnd_) keptEnd_ = 0;
    }
    return merge(std::move(areas));
}

std::vector<DrawList::Cover> DrawList::mayHide(std::size_t from) const {
    std::vector<Cover> covers;
    for (std::size_t index = 0; index < current_.entries.size();) {
        const Entry& entry = current_.entries[index];
        if (const auto cover = index >= from ? coverOf(index) : std::nullopt) covers.push_back(*cover);
        // Jumps over whole containers, as a quad inside a clip or stencil may be cut and cannot be
        // relied on to hide its full extent.
        index = entry.kind == Kind::Shape ? index + 1 : entry.end;
    }
    return covers;
}

std::vector<Rect> DrawList::merge(std::vector<Rect> areas) {
    // Each area costs a pass over the list; beyond a few, one that holds them all is cheaper.
    constexpr std::size_t kMostAreas = 32;
    // Two areas are drawn as one when that covers no more than drawing both would.
    const auto areaOf = [](const Rect& rect) { return rect.width * rect.height; };
    // The search starts over after each join, because the larger area may now be worth joining
    // with one that was passed before. The areas only become fewer, so it ends.
    for (bool merged = areas.size() <= kMostAreas; merged;) {
        merged = false;
        for (std::size_t one = 0; one < areas.size() && !merged; ++one) {
            for (std::size_t other = one + 1; other < areas.size() && !merged; ++other) {
                const Rect both = unite(areas[one], areas[other]);
                // Squares of 10 by 10 side by side cover 200 together and 200 joined, so they
                // become one. With a gap of 10 between them the joined area is 300, and they stay
                // two.
                if (areaOf(both) > areaOf(areas[one]) + areaOf(areas[other])) continue;
                areas[one] = both;
                areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(other));
                merged = true;
            }
        }
    }
    const auto whole = [&] {
        Rect all;
        for (const Rect& area : areas) all = unite(all, area);
        return std::vector{all};
    };
    // Cutting hundreds of areas apart, as a crowded fight has, would cost more than drawing them.
    if (areas.size() > kMostAreas) return whole();
    // What two areas share is drawn once.
    std::vector<Rect> apart;
    for (const Rect& area : areas) {
        std::vector<Rect> pieces{area};
        // Each area is cut by those already taken, so nothing in apart overlaps. If the pieces
        // pass the limit the cutting stops halfway, but then apart passes it too and the whole is
        // answered, so half-cut pieces never get out.
        for (std::size_t before = 0, count = apart.size(); before < count && pieces.size() <= kMostAreas; ++before) {
            std::vector<Rect> left;
            for (const Rect& piece : pieces) {
                const std::vector<Rect> rest = without(piece, apart[before]);
                left.insert(left.end(), rest.begin(), rest.end());
            }
            pieces = std::move(left);
        }
        apart.insert(apart.end(), pieces.begin(), pieces.end());
        if (apart.size() > kMostAreas) return whole();
    }
    return apart;
}

void DrawList::drawQuad(const Quad& quad, const Paint& paint) {
    if (passing_ > 0) return target_.drawQuad(quad, paint);
    addShape(quad, paint, true);
}

void DrawList::drawTriangles(std::span<const Vertex> vertices, const Paint& paint) {
    if (passing_ > 0) return target_.drawTriangles(vertices, paint);
    addShape(vertices, paint, false);
}

void DrawList::clipToRect(const Rect& rect, const Drawing& content) {
    if (passing_ > 0) return target_.clipToRect(rect, content);
    leaveOutIfEmpty(addNested({.kind = Kind::Clip, .rect = rect}, content));
}

void DrawList::clipToStencil(const Drawing& stencil, bool inverted, const Drawing& content) {
    if (passing_ > 0) return target_.clipToStencil(stencil, inverted, content);
    // The entry is followed by the stencil's shapes up to middle, and by the content from there to
    // end. It is reached by index each time, since adding entries may move the vector's storage.
    const std::size_t index = addNested({.kind = Kind::Stencil, .inverted = inverted}, stencil);
    current_.entries[index].middle = current_.entries.size();
    try {
        content();
    } catch (...) {
        current_.entries[index].end = current_.entries.size();
        throw;
    }
    current_.entries[index].end = current_.entries.size();
}

void DrawList::drawCoarse(const Drawing& content) {
    if (passing_ > 0) return target_.drawCoarse(content);
    leaveOutIfEmpty(addNested({.kind = Kind::Coarse}, content));
}

void DrawList::leaveOutIfEmpty(std::size_t index) {
    // Nothing was added after the entry, so it is the last one and can be taken off without
    // shifting any index.
    if (current_.entries.size() == index + 1) current_.entries.pop_back();
}

void DrawList::drawInto(const Texture& canvas, const Drawing& content) {
    // The canvas is drawn at once and leaves no entry, so comparing lists could not tell that its
    // picture changed. Marking the list fresh makes changedAreas answer the whole screen, and
    // prevents a backdrop in this frame.
    current_.fresh = true;
    drawStraight([&] { target_.drawInto(canvas, content); });
}

void DrawList::drawStraight(const Drawing& content) {
    // While this is above 0 the draw calls go straight to the target instead of into the list. It
    // is a count, so that nested calls do not end the outer one early, and it is restored on an
    // exception too.
    ++passing_;
    try {
        content();
    } catch (...) {
        --passing_;
        throw;
    }
    --passing_;
}

void DrawList::addShape(std::span<const Vertex> vertices, const Paint& paint, bool quad) {
    // The shape refers to its vertices by position and not by pointer, as the shared vector may
    // move when it grows.
    current_.entries.push_back({.paint = paint,
                                .first = static_cast<std::uint32_t>(current_.vertices.size()),
                                .count = static_cast<std::uint32_t>(vertices.size()),
                                .quad = quad,
                                .look = paint.texture != nullptr ? paint.texture->look : 0});
    current_.vertices.insert(current_.vertices.end(), vertices.begin(), vertices.end());
}

// The entry goes in before its content, so that it precedes its children, and gets its ends
// afterwards, when their number is known.
std::size_t DrawList::addNested(Entry entry, const Drawing& content) {
    const std::size_t index = current_.entries.size();
    current_.entries.push_back(entry);
    // Whatever happens, the entry holds what was added, so that the list stays whole.
    try {
        content();
    } catch (...) {
        current_.entries[index].middle = current_.entries[index].end = current_.entries.size();
        throw;
    }
    current_.entries[index].middle = current_.entries[index].end = current_.entries.size();
    return index;
}

// Answers the extent of a quad that could hide what is under it: normally blended, with four fully
// opaque corners and sides exactly along the axes. Whether its picture is opaque as well is left
// to hidesWithin, which costs more and depends on the part asked about.
std::optional<DrawList::Cover> DrawList::coverOf(std::size_t index) const {
    const Entry& entry = current_.entries[index];
    if (entry.kind != Kind::Shape || !entry.quad || entry.paint.blend != Blend::Normal) return std::nullopt;
    const std::span<const Vertex> corners(current_.vertices.data() + entry.first, entry.count);
    if (std::ranges::any_of(corners, [](const Vertex& corner) { return corner.color.a != 255; })) return std::nullopt;
    // Upright: bottom left, bottom right, top right and top left, mirrored or not.
    const Vertex& bottomLeft = corners[0];
    const Vertex& bottomRight = corners[1];
    const Vertex& topRight = corners[2];
    const Vertex& topLeft = corners[3];
    if (bottomLeft.y != bottomRight.y || topLeft.y != topRight.y || bottomLeft.x != topLeft.x ||
        bottomRight.x != topRight.x) {
        return std::nullopt;
    }
    return Cover{.index = index,
                 .left = std::min(bottomLeft.x, bottomRight.x),
                 .right = std::max(bottomLeft.x, bottomRight.x),
                 .bottom = std::min(bottomLeft.y, topLeft.y),
                 .top = std::max(bottomLeft.y, topLeft.y)};
}

bool DrawList::hides(std::size_t index, const Rect& part) const {
    const std::optional<Cover> cover = coverOf(index);
    // The edges are compared first, as that is far cheaper than asking about the picture.
    return cover && cover->holds(part) && hidesWithin(*cover, part);
}

bool DrawList::hidesWithin(const Cover& cover, const Rect& part) const {
    const Entry& entry = current_.entries[cover.index];
    const Texture* texture = entry.paint.texture;
    if (texture == nullptr) return true;
    const std::span<const Vertex> corners(current_.vertices.data() + entry.first, entry.count);
    const Vertex& bottomLeft = corners[0];
    const Vertex& bottomRight = corners[1];
    const Vertex& topRight = corners[2];
    const Vertex& topLeft = corners[3];
    // A picture turned on its quad is seen whole.
    if (bottomLeft.u != topLeft.u || bottomRight.u != topRight.u || bottomLeft.v != bottomRight.v ||
        topLeft.v != topRight.v) {
        // Which part of a turned picture falls on the area is not worked out, so the whole picture
        // has to be opaque.
        return opaque_(*texture, {0, 0, 1, 1});
    }
    // The part of the picture that falls on the part of the screen, with the texels that filtering reads around it.
    const auto along = [](double from, double to, double fromPoint, double toPoint, double at) {
        return fromPoint + (at - from) / (to - from) * (toPoint - fromPoint);
    };
    // On a quad from x 100 to 300 with u from 0 to 1, x 150 falls on u 0.25. Mirrored, with u from
    // 1 to 0, it falls on 0.75 and left may exceed right, hence the min and abs below.
    const double left = along(bottomLeft.x, bottomRight.x, bottomLeft.u, bottomRight.u, part.x);
    const double right = along(bottomLeft.x, bottomRight.x, bottomLeft.u, bottomRight.u, part.right());
    const double bottom = along(bottomLeft.y, topLeft.y, bottomLeft.v, topLeft.v, part.y);
    const double top = along(bottomLeft.y, topLeft.y, bottomLeft.v, topLeft.v, part.top());
    const Size texels = texture->pixelSize();
    // Texels for each screen pixel, but at least 1, as a shrunk picture is read over a wider
    // stretch. 512 texels over 128 units at density 2 give 512 / 256 = 2, so the margin is 4 * 2 +
    // 1 = 9 texels.
    const double perPixel = std::max(
        {1.0,
         std::abs(bottomRight.u - bottomLeft.u) * texels.width / (std::abs(bottomRight.x - bottomLeft.x) * density_),
         std::abs(topLeft.v - bottomLeft.v) * texels.height / (std::abs(topLeft.y - bottomLeft.y) * density_)});
    const double margin = 4 * perPixel + 1;
    const double marginU = margin / texels.width;
    const double marginV = margin / texels.height;
    const Rect shown{std::min(left, right) - marginU, std::min(bottom, top) - marginV,
                     std::abs(right - left) + 2 * marginU, std::abs(top - bottom) + 2 * marginV};
    return opaque_(*texture, shown);
}

// Cuts from the area's edges what the cover hides, so that less has to be redrawn. With an area
// from y 0 to 100 and an opaque cover from 60 to 160 that spans its width, the top 40 go and 0 to
// 60 is left.
void DrawList::trimUnder(const Cover& cover, Rect& area) const {
    const Entry& entry = current_.entries[cover.index];
    const std::span<const Vertex> shape(current_.vertices.data() + entry.first, entry.count);
    const Rect bounds{cover.left, cover.bottom, cover.right - cover.left, cover.top - cover.bottom};
    const bool across = bounds.x <= area.x && bounds.right() >= area.right();
    const bool up = bounds.y <= area.y && bounds.top() >= area.top();
    // A cover that spans neither the full width nor the full height hides at most a corner or a
    // hole, and what is left would not be a rectangle.
    if (!across && !up) return;
    const auto sameCorners = [&](const Trim& trim) {
        return std::ranges::equal(trim.corners, shape, [](const Vertex& one, const Vertex& other) {
            return one.x == other.x && one.y == other.y && one.u == other.u && one.v == other.v &&
                   one.color == other.color;
        });
    };
    const Texture* texture = entry.paint.texture;
    const std::uint32_t look = texture == nullptr ? 0 : texture->look;
    // The search below asks about the picture many times, so recent results are kept and used
    // again while the quad, its picture's look and the area are all the same.
    const auto known = std::ranges::find_if(trims_, [&](const Trim& trim) {
        return trim.texture == texture && trim.look == look && trim.area == area && sameCorners(trim);
    });
    if (known != trims_.end()) {
        area = known->trimmed;
        return;
    }
    Trim trim{{shape[0], shape[1], shape[2], shape[3]}, texture, look, area, area};
    // The cuts go into trimmed, while trim.area keeps the uncut area by which the result is found
    // again.
    Rect& cut = trim.trimmed;
    if (across) {
        const double top = hiddenDepth(cover, cut.top() - std::max(bounds.y, cut.y), [&](double depth) {
            return Rect{cut.x, cut.top() - depth, cut.width, depth};
        });
        cut.height -= top;
        const double bottom = hiddenDepth(cover, std::min(bounds.top(), cut.top()) - cut.y, [&](double depth) {
            return Rect{cut.x, cut.y, cut.width, depth};
        });
        cut.y += bottom;
        cut.height -= bottom;
    }
    if (up && bounds.y <= cut.y && bounds.top() >= cut.top()) {
        // The sides are searched after the top and bottom, so their bands need to be hidden only
        // over the height that is left.
        const double right = hiddenDepth(cover, cut.right() - std::max(bounds.x, cut.x), [&](double depth) {
            return Rect{cut.right() - depth, cut.y, depth, cut.height};
        });
        cut.width -= right;
        const double left = hiddenDepth(cover, std::min(bounds.right(), cut.right()) - cut.x, [&](double depth) {
            return Rect{cut.x, cut.y, depth, cut.height};
        });
        cut.x += left;
        cut.width -= left;
    }
    constexpr std::size_t kKeptTrims = 8;
    // The oldest result makes room for the new one, which keeps the search through them short.
    if (trims_.size() >= kKeptTrims) trims_.erase(trims_.begin());
    trims_.push_back(trim);
    area = cut;
}

double DrawList::hiddenDepth(const Cover& cover, double most, const std::function<Rect(double depth)>& band) const {
    const auto hidden = [&](const Rect& part) { return cover.holds(part) && hidesWithin(cover, part); };
    if (!(most > 0)) return 0;
    // The full depth is tried by itself, as the halving only comes close to it and never tests it.
    if (hidden(band(most))) return most;
    // A band hides all when a deeper one does, so the depth is found by halving what is not yet known.
    double deepest = 0;
    double shown = most;
    // Stops once the doubt is no more than one screen pixel. From 40 units at density 2 that takes
    // seven halvings, down to 0.3125. The answer is the deepest band found hidden, so it errs
    // towards redrawing too much.
    while (shown - deepest > 1 / density_) {
        const double depth = (deepest + shown) / 2;
        (hidden(band(depth)) ? deepest : shown) = depth;
    }
    return deepest;
}

// Answers where a backdrop of the first head entries may end. With a clip from 1 to 6 and a head
// of 4 it is 4, since the clip can be opened again for the rest. A stencil whose own shapes reach
// beyond the head cannot be split, so the backdrop ends before it, as it does before a coarse
// entry when the backdrop scales those.
std::size_t DrawList::startOf(std::size_t head) const {
    for (std::size_t index = 0; index < head;) {
        const Entry& entry = current_.entries[index];
        if (entry.kind == Kind::Shape || entry.end <= head) {
            index = entry.kind == Kind::Shape ? index + 1 : entry.end;
        } else if ((entry.kind == Kind::Stencil && head < entry.middle) ||
                   (entry.kind == Kind::Coarse && backdrop_.scalesCoarse && backdrop_.scalesCoarse())) {
            return index;
        } else {
            ++index;
        }
    }
    return head;
}

bool DrawList::backdropHolds() const {
    if (current_.fresh || density_ != keptDensity_ || current_.entries.size() < keptEnd_) return false;
    for (std::size_t index = 0; index < keptEnd_; ++index) {
        // The limit lets a container that crosses the end of the backdrop change behind that end
        // without spoiling it.
        if (!alike(current_, index, kept_, index, keptEnd_)) return false;
        // A picture that has newly taken the place of another.
        const Texture* texture = current_.entries[index].paint.texture;
        if (texture != nullptr && texture->residence == nullptr) return false;
    }
    return true;
}

void DrawList::keepBackdrop() {
    // Planned once a frame, at the first part drawn, and reset by begin. The other parts of the
    // frame use the same decision.
    planned_ = true;
    if (!backdrop_.keep || (keptEnd_ > 0 && backdropHolds())) return;
    keptEnd_ = 0;
    // Drawn anew, it costs as much as the screen does, which only pays when it then lasts for some frames. So what
    // changes under an animation more often goes without one.
    constexpr std::int64_t kFramesBetween = 30;
    if (frame_ - keptAt_ < kFramesBetween) return;
    // What lay alike under the changes of the last two frames. A single change is drawn without a backdrop.
    const std::size_t steady = startOf(std::min(alikeHead(current_, last_), lastHead_));
    if (current_.fresh ||
        std::count_if(current_.entries.begin(), current_.entries.begin() + static_cast<std::ptrdiff_t>(steady),
                      [](const Entry& entry) { return entry.kind == Kind::Shape; }) < 2) {
        return;
    }
    // Set before the attempt, so a backdrop that could not be kept is not tried again for 30
    // frames either.
    keptAt_ = frame_;
    if (!backdrop_.keep([&] { drawRange(0, steady, steady); })) return;
    // A copy, because begin swaps and clears current_ while the backdrop may last for many frames.
    // keptEnd_ is set only now that the drawing has succeeded.
    kept_ = current_;
    keptEnd_ = steady;
    keptDensity_ = density_;
}

void DrawList::drawPart(const Rect& part) {
    if (!planned_) keepBackdrop();
    std::size_t from = 0;
    for (std::size_t index = 0; index < current_.entries.size();) {
        const Entry& entry = current_.entries[index];
        // The last outermost entry that hides the whole part wins, and nothing before it needs
        // drawing. If entry 12 is a window over all of the part, drawing starts at 12.
        if (hides(index, part)) from = index;
        index = entry.kind == Kind::Shape ? index + 1 : entry.end;
    }
    // When the hiding entry lies at or beyond keptEnd_ it covers the backdrop too, so showing that
    // would be wasted. If the backdrop cannot be shown it is given up, and the entries are drawn
    // as usual.
    if (from < keptEnd_) {
        if (backdrop_.show()) return drawFromWithinClips(keptEnd_, 0, current_.entries.size());
        keptEnd_ = 0;
    }
    drawRange(from, current_.entries.size());
}

// Draws what comes after the backdrop. When start lies inside containers, each of them is opened
// again around the rest of its content, so that the rest is cut as it would be in a full drawing;
// entries wholly before start are skipped.
void DrawList::drawFromWithinClips(std::size_t start, std::size_t from, std::size_t to) const {
    for (std::size_t index = from; index < to;) {
        if (index >= start) return drawRange(index, to);
        const Entry& entry = current_.entries[index];
        const std::size_t next = entry.kind == Kind::Shape ? index + 1 : entry.end;
        if (next > start && entry.kind == Kind::Clip) {
            target_.clipToRect(entry.rect, [&] { drawFromWithinClips(start, index + 1, entry.end); });
        } else if (next > start && entry.kind == Kind::Coarse) {
            target_.drawCoarse([&] { drawFromWithinClips(start, index + 1, entry.end); });
        } else if (next > start) {
            // A shape before start always ends by start, so only a stencil gets here. Its own
            // shapes are drawn again in full, because they set the cut and the backdrop holds only
            // colours.
            target_.clipToStencil([&] { drawRange(index + 1, entry.middle); }, entry.inverted,
                                  [&] { drawFromWithinClips(start, entry.middle, entry.end); });
        }
        index = next;
    }
}

// Here to ends the run at this level, while limit also cuts the content of nested entries short.
// keepBackdrop needs that when its stretch ends inside a container.
void DrawList::drawRange(std::size_t from, std::size_t to, std::size_t limit) const {
    for (std::size_t index = from; index < std::min(to, limit); ++index) {
        const Entry& entry = current_.entries[index];
        const std::size_t end = std::min(entry.end, limit);
        switch (entry.kind) {
            case Kind::Shape:
                target_.drawKept({current_.vertices.data() + entry.first, entry.count}, entry.quad, entry.paint);
                break;
            case Kind::Clip:
                target_.clipToRect(entry.rect, [&] { drawRange(index + 1, end, limit); });
                // The children were drawn inside the call above; with the loop's own step this
                // goes on behind them, so they are not drawn twice.
                index = entry.end - 1;
                break;
            case Kind::Stencil:
                target_.clipToStencil([&] { drawRange(index + 1, entry.middle, limit); }, entry.inverted,
                                      [&] { drawRange(entry.middle, end, limit); });
                index = entry.end - 1;
                break;
            case Kind::Coarse:
                target_.drawCoarse([&] { drawRange(index + 1, end, limit); });
                index = entry.end - 1;
                break;
        }
    }
}

}  // namespace mg
