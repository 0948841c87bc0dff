#include "host/gl/TextureStore.h"

#include <GLES2/gl2.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "host/PictureFile.h"
#include "host/gl/GlWindow.h"

namespace mg {
namespace {

/// A large picture is uploaded in bands of this height, so that no whole copy of it is ever made. It is even.
constexpr int kBandRows = 32;
/// About as much as can be decoded in the time of a frame.
constexpr std::size_t kBytesPerFrame = 1'000'000;
/// Left to itself, the allocator serves even the largest pictures from its heap. Whatever small comes after a picture
/// there, a label or a list, keeps the room that the picture leaves from going back to the system, and over a chapter
/// such holes come to tens of megabytes. So every block as large as a band of a scene or a picture of a button gets
/// memory of its own, which goes back as soon as it is freed. Smaller ones are better off in the heap, since memory
/// that is used again is quicker than fresh memory.
constexpr int kOwnMemoryBytes = 256 * 1024;
constexpr int kSpareHeapBytes = 16'000'000;
/// A picture so large is prepared while the game loads, and cannot use the holes in the heap.
constexpr std::size_t kLoadingPictureBytes = 6'000'000;

/// A blank page takes long to make. So the first frame gets a small one, and so does whatever the second page, which
/// is made while the game loads, cannot hold.
constexpr int kSmallPageSide = 1024;
constexpr int kMainPageSide = 3072;
constexpr std::size_t kMainPage = 1;

bool suitsAtlas(int width, int height) {
    return width + 2 <= kSmallPageSide && height <= 512 && width * height <= 80'000;
}

std::size_t bytesOf(const Texture& texture) {
    return static_cast<std::size_t>(texture.pixelSize().width * texture.pixelSize().height) * sizeof(Color);
}

std::size_t budgetedBytesOf(const Texture* picture) {
    if (picture == nullptr || picture->kept) return 0;
    return picture->shrinks ? bytesOf(*picture) * 4 / 3 : bytesOf(*picture);
}

bool isMissing(const Texture& texture) {
    const auto* slot = static_cast<const TextureStore::Slot*>(texture.residence.get());
    return slot == nullptr || (slot->page != nullptr && slot->page->name == 0);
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

/// Where a picture and its mipmaps lie in a texture that holds them all: the picture at the top left, with a border
/// of its outermost texels where it meets the others, and under it the mipmaps, each with such a border all round.
/// So filtering at the edge of each reads what it would in a texture of its own.
struct LevelPlaces {
    std::vector<std::array<int, 4>> texels;  ///< The left, top, width and height of each, the picture first.
    int width = 0;                           ///< Of the texture.
    int height = 0;
};

LevelPlaces placeLevels(int width, int height) {
    LevelPlaces places{{{0, 0, width, height}}, width, height + 1};
    // The first mipmap at the left, the second beside it, and the smaller ones in a row under the second.
    const int top = height + 1;
    int across = 0;
    for (int level = 1; places.texels.back()[2] > 1 || places.texels.back()[3] > 1; ++level) {
        const int levelWidth = std::max(1, width >> level);
        const int levelHeight = std::max(1, height >> level);
        const bool inRow = level > 2;
        const std::array<int, 4> place{across + 1, inRow ? top + places.texels[2][3] + 3 : top + 1, levelWidth,
                                       levelHeight};
        // The row of the smaller ones starts under the second.
        across = level == 2 ? across : place[0] + levelWidth + 1;
        places.texels.push_back(place);
        places.width = std::max(places.width, place[0] + levelWidth + 1);
        places.height = std::max(places.height, place[1] + levelHeight + 1);
    }
    return places;
}

/// A row of a bitmap, or a column, with its first and last texels repeated so many times beyond its ends.
Bitmap lineOf(const Bitmap& bitmap, bool column, int index, int ends = 0) {
    const int length = column ? bitmap.height : bitmap.width;
    const auto at = [&](int along) {
        const int clamped = std::clamp(along, 0, length - 1);
        return bitmap.pixels[column ? clamped * bitmap.width + index : index * bitmap.width + clamped];
    };
    Bitmap line{column ? 1 : length + 2 * ends, column ? length + 2 * ends : 1};
    for (int along = -ends; along < length + ends; ++along) line.pixels.push_back(at(along));
    return line;
}

/// Of texels in rows from the top: the rectangle that reaches from the middle texel as far as its row and its
/// column let nothing through, by its left, top, right and bottom edges, where no texel within it lets anything
/// through; empty otherwise. A picture that is solid but at its edges has it all but for them.
std::array<int, 4> solidCoreOf(std::span<const Color> texels, int width, int height) {
    const auto solid = [&](int x, int y) { return texels[static_cast<std::size_t>(y) * width + x].a == 255; };
    const int middleX = width / 2;
    const int middleY = height / 2;
    if (width <= 0 || height <= 0 || !solid(middleX, middleY)) return {};
    int left = middleX;
    int right = middleX + 1;
    int top = middleY;
    int bottom = middleY + 1;
    while (left > 0 && solid(left - 1, middleY)) --left;
    while (right < width && solid(right, middleY)) ++right;
    while (top > 0 && solid(middleX, top - 1)) --top;
    while (bottom < height && solid(middleX, bottom)) ++bottom;
    for (int y = top; y < bottom; ++y) {
        const auto row = texels.subspan(static_cast<std::size_t>(y) * width + left, right - left);
        if (!std::ranges::all_of(row, [](const Color& texel) { return texel.a == 255; })) return {};
    }
    return {left, top, right, bottom};
}

/// Of the texels that show in an area of a page, given as its left, top, right and bottom edges.
std::optional<TextureStore::Outline> outlineIn(const TextureStore::Page& page, const std::array<int, 4>& area) {
    const auto [left, top, right, bottom] = area;
    TextureStore::Outline outline;
    outline.least.fill(std::numeric_limits<double>::max());
    outline.most.fill(std::numeric_limits<double>::lowest());
    const auto take = [&](double x, double y) {
        const std::array along{x, y, x + y, x - y};
        for (std::size_t axis = 0; axis < along.size(); ++axis) {
            outline.least[axis] = std::min(outline.least[axis], along[axis]);
            outline.most[axis] = std::max(outline.most[axis], along[axis]);
        }
    };
    for (int y = top; y < bottom; ++y) {
        const auto row = static_cast<std::size_t>(y) * page.width;
        int first = left;
        while (first < right && !page.shows[row + first]) ++first;
        if (first == right) continue;
        int last = right - 1;
        while (!page.shows[row + last]) --last;
        // The corners of the first and the last texel hold every other texel of the row between them.
        for (const double x : {first, first + 1, last, last + 1}) {
            for (const double edge : {y, y + 1}) take(x, edge);
        }
    }
    if (outline.least[0] > outline.most[0]) return std::nullopt;
    return outline;
}

/// The largest rectangle of texels within an area, given as its left, top, right and bottom edges, whose flags are
/// all `wanted`, by the same edges: over the rows, the largest rectangle under the histogram of such texels that end
/// in each row. Empty where there is none.
std::array<int, 4> largestRectangle(const TextureStore::Page& page, const std::vector<bool>& flags, bool wanted,
                                    const std::array<int, 4>& area) {
    const auto [areaLeft, areaTop, areaRight, areaBottom] = area;
    const int width = areaRight - areaLeft;
    std::vector<int> heights(static_cast<std::size_t>(std::max(width, 0)) + 1, 0);
    std::array<int, 4> best{};
    std::vector<int> rising;
    for (int y = areaTop; y < areaBottom; ++y) {
        const auto row = static_cast<std::size_t>(y) * page.width + areaLeft;
        for (int x = 0; x < width; ++x) heights[x] = flags[row + x] == wanted ? heights[x] + 1 : 0;
        rising.clear();
        for (int x = 0; x <= width; ++x) {
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (std::int64_t{height} * (x - left) > std::int64_t{best[3] - best[1]} * (best[2] - best[0])) {
                    best = {areaLeft + left, y + 1 - height, areaLeft + x, y + 1};
                }
            }
            rising.push_back(x);
        }
    }
    return best;
}

/// A few large rectangles of solid texels within an area, by their left, top, right and bottom edges: the largest,
/// and the largest of those beside it, where a figure's limb or a tool reaches out of its middle. Small ones are
/// left out, since each costs a shape of its own.
std::vector<std::array<int, 4>> solidRectanglesIn(const TextureStore::Page& page, const std::array<int, 4>& area) {
    const auto sizeOf = [](const std::array<int, 4>& rect) {
        return std::int64_t{rect[2] - rect[0]} * (rect[3] - rect[1]);
    };
    constexpr std::int64_t kLeastTexels = 256;
    const std::array<int, 4> largest = largestRectangle(page, page.solid, true, area);
    if (sizeOf(largest) < kLeastTexels) return {};
    const auto [left, top, right, bottom] = area;
    const auto [innerLeft, innerTop, innerRight, innerBottom] = largest;
    std::vector<std::array<int, 4>> beside;
    for (const std::array<int, 4>& band : {std::array{left, top, innerLeft, bottom},
                                           {innerRight, top, right, bottom},
                                           {innerLeft, top, innerRight, innerTop},
                                           {innerLeft, innerBottom, innerRight, bottom}}) {
        if (band[0] >= band[2] || band[1] >= band[3]) continue;
        if (const std::array<int, 4> found = largestRectangle(page, page.solid, true, band);
            sizeOf(found) >= kLeastTexels) {
            beside.push_back(found);
        }
    }
    constexpr std::size_t kMostBeside = 4;
    std::ranges::sort(beside, std::greater{}, sizeOf);
    if (beside.size() > kMostBeside) beside.resize(kMostBeside);
    beside.insert(beside.begin(), largest);
    return beside;
}

/// Every texel that a part of a page, given in its texture coordinates, touches: the left, top, right and bottom
/// edges.
std::array<int, 4> texelsUnder(const TextureStore::Page& page, const Rect& shown) {
    constexpr double kSlack = 1e-4;
    return {
        std::max(0, static_cast<int>(std::floor(shown.x * page.width + kSlack))),
        std::max(0, static_cast<int>(std::floor(shown.y * page.height + kSlack))),
        std::min(page.width, static_cast<int>(std::ceil(shown.right() * page.width - kSlack))),
        std::min(page.height, static_cast<int>(std::ceil(shown.top() * page.height - kSlack))),
    };
}

void paste(unsigned texture, ShelfPacker::Place place, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

void paste(const TextureStore::Page& page, ShelfPacker::Place place, const Bitmap& bitmap) {
    paste(page.name, place, bitmap);
}

/// Pastes a mipmap with its first texel at a place, and around it a border of its outermost texels.
void pasteBordered(unsigned texture, ShelfPacker::Place place, const Bitmap& level) {
    const auto [x, y] = place;
    paste(texture, place, level);
    paste(texture, {x - 1, y - 1}, lineOf(level, false, 0, 1));
    paste(texture, {x - 1, y + level.height}, lineOf(level, false, level.height - 1, 1));
    paste(texture, {x - 1, y}, lineOf(level, true, 0));
    paste(texture, {x + level.width, y}, lineOf(level, true, level.width - 1));
}

}  // namespace

TextureStore::Slot::~Slot() {
    if (page == nullptr) return;
    page->picture = nullptr;
    if (page->packer) page->vacated.push_back(place);
}

TextureStore::TextureStore(const GlWindow& window, const AssetFolder& assets, Log& log)
    : window_(window), assets_(assets), log_(log) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestSide_);
    mallopt(M_MMAP_THRESHOLD, kOwnMemoryBytes);
    mallopt(M_TRIM_THRESHOLD, kSpareHeapBytes);
}

bool TextureStore::hasTimeFor(const Texture& texture) {
    if (texture.path().empty() || !isMissing(texture)) return true;
    const std::size_t bytes = bytesOf(texture);
    if (bytes > kBytesPerFrame) {
        // More than a frame's share: it waits for the end of a frame that had little else to do.
        if (oversized_ == nullptr) oversized_ = &texture;
        behind_ = true;
        return false;
    }
    const bool waits = decodedBytes_ + bytes > kBytesPerFrame;
    behind_ = behind_ || waits;
    if (!waits) decodedBytes_ += bytes;
    return !waits;
}

void TextureStore::endFrame() {
    constexpr std::size_t kQuietBytes = 100'000;
    constexpr int kLongestWait = 4;  // Frames, for a window whose text keeps changing.
    const Texture* oversized = std::exchange(oversized_, nullptr);
    if (oversized == nullptr) return;
    if (decodedBytes_ > kQuietBytes && ++oversizedWaits_ < kLongestWait) return;
    oversizedWaits_ = 0;
    slotOf(*oversized);
}

const TextureStore::Slot& TextureStore::slotOf(const Texture& texture) {
    auto* slot = static_cast<Slot*>(texture.residence.get());
    if (isMissing(texture)) {
        // Text is laid out and uploaded when it is first drawn, and a new window brings much of it at once.
        if (texture.path().empty()) decodedBytes_ += bytesOf(texture);
        window_.makeCurrent();
        texture.residence = std::make_unique<Slot>();
        slot = static_cast<Slot*>(texture.residence.get());
        log_.guard([&] { upload(texture, *slot); });
    }
    if (slot->page == nullptr || slot->page->packer || texture.path().empty()) return *slot;

    if (texture.shrinks && slot->lacksMipmaps) addMipmaps(texture, *slot);
    slot->page->picture = &texture;
    slot->page->lastUsed = frame_;
    return *slot;
}

const TextureStore::Page& TextureStore::anyAtlasPage() {
    return atlas_.empty() ? *addAtlasPage() : *atlas_.front();
}

const TextureStore::Page& TextureStore::scratchPage(int width, int height) {
    return *addPage({width, height, std::vector(width * height, kWhite)});
}

void TextureStore::beginFrame() {
    ++frame_;
    decodedBytes_ = 0;
    oversized_ = nullptr;  // A frame cut short by an error did not see to it.
    behind_ = false;
    freeEnded();
}

void TextureStore::freeEnded() {
    // The copies of what has been placed but not yet drawn go too.
    uploadPlaced();
    glDeleteTextures(static_cast<int>(retired_.size()), retired_.data());
    retired_.clear();
    for (const auto& page : atlas_) {
        for (const ShelfPacker::Place place : std::exchange(page->vacated, {})) page->packer->giveBack(place);
    }
    std::erase_if(pages_, [](const std::shared_ptr<Page>& page) {
        if (page.use_count() > 1) return false;
        glDeleteTextures(1, &page->name);
        return true;
    });
}

void TextureStore::upload(const Texture& texture, Slot& slot) {
    Bitmap bitmap{static_cast<int>(texture.pixelSize().width), static_cast<int>(texture.pixelSize().height)};
    if (std::max(bitmap.width, bitmap.height) > largestSide_) {
        throw AssetError(texture.path(), "header", "the picture is larger than the graphics card allows");
    }
    const bool small = suitsAtlas(bitmap.width, bitmap.height);
    if (!texture.path().empty() && !small) {
        makeRoom(budgetedBytesOf(&texture));
        return addLargePicture(PictureFile(assets_, texture.path()), texture.shrinks, slot);
    }
    if (!texture.path().empty()) {
        bitmap = Bitmap::decode(assets_, texture.path());
        slot.opaque = bitmap.premultiply();
    }
    for (const std::uint8_t alpha : std::exchange(texture.coverage, {})) {
        bitmap.pixels.push_back({alpha, alpha, alpha, alpha});
    }
    const bool isCanvas = bitmap.pixels.empty();
    if (small && !isCanvas) return addToAtlas(bitmap, slot);
    slot.page = addPage(bitmap);
}

void TextureStore::addLargePicture(const PictureFile& file, bool withMipmaps, Slot& slot) {
    // A picture with mipmaps gets its texture with them.
    slot.page = withMipmaps ? pages_.emplace_back(std::make_shared<Page>()) : addPage({file.width(), file.height()});
    slot.page->width = file.width();
    slot.page->height = file.height();
    slot.lacksMipmaps = !withMipmaps;
    slot.opaque = true;
    Page& page = *slot.page;
    page.shows.reserve(static_cast<std::size_t>(file.width()) * file.height());
    page.solid.reserve(page.shows.capacity());
    const auto pasteBand = [&](int top) {
        Bitmap band = file.rows(top, kBandRows);
        slot.opaque = band.premultiply() && slot.opaque;
        for (const Color& pixel : band.pixels) {
            page.shows.push_back(pixel.a > 0);
            page.solid.push_back(pixel.a == 255);
        }
        if (!withMipmaps) paste(page, {0, top}, band);
        return band;
    };
    if (withMipmaps) {
        addLevels(page, pasteBand);
    } else {
        for (int top = 0; top < file.height(); top += kBandRows) pasteBand(top);
    }
    // A picture that shows everywhere needs no flags.
    if (slot.opaque) {
        std::vector<bool>().swap(page.shows);
        std::vector<bool>().swap(page.solid);
    }
}

void TextureStore::learnTexels(const Texture& canvas, std::span<const Color> texels) {
    auto* slot = static_cast<Slot*>(canvas.residence.get());
    if (slot == nullptr || slot->page == nullptr) return;
    Page& page = *slot->page;
    if (texels.size() != static_cast<std::size_t>(page.width) * page.height) return;
    page.outlines.clear();
    page.solidParts.clear();
    page.hole.reset();
    std::vector<bool>().swap(page.shows);
    std::vector<bool>().swap(page.solid);
    page.solidCore = solidCoreOf(texels, page.width, page.height);
    const auto [left, top, right, bottom] = page.solidCore;
    slot->opaque = left == 0 && top == 0 && right == page.width && bottom == page.height;
    constexpr int kEdge = 2;
    if (right > left && left <= kEdge && top <= kEdge && page.width - right <= kEdge && page.height - bottom <= kEdge) {
        return;
    }
    page.shows.reserve(texels.size());
    page.solid.reserve(texels.size());
    for (const Color& texel : texels) {
        page.shows.push_back(texel.a > 0);
        page.solid.push_back(texel.a == 255);
    }
}

bool TextureStore::isSolid(const Slot& slot, const Rect& shown) {
    if (slot.page == nullptr) return false;
    const Page& page = *slot.page;
    if (page.width <= 0 || page.solid.size() != static_cast<std::size_t>(page.width) * page.height) return false;
    if (shown.x < 0 || shown.y < 0 || shown.right() > 1 || shown.top() > 1) return false;
    const auto [left, top, right, bottom] = texelsUnder(page, shown);
    for (int y = top; y < bottom; ++y) {
        const auto row = page.solid.begin() + static_cast<std::ptrdiff_t>(y) * page.width;
        if (!std::all_of(row + left, row + right, [](bool solid) { return solid; })) return false;
    }
    return left < right && top < bottom;
}

std::optional<std::array<int, 4>> TextureStore::holeOf(const Slot& slot) {
    if (slot.page == nullptr) return std::nullopt;
    Page& page = *slot.page;
    if (page.width <= 0 || page.shows.size() != static_cast<std::size_t>(page.width) * page.height) {
        return std::nullopt;
    }
    if (!page.hole) page.hole = largestRectangle(page, page.shows, false, {0, 0, page.width, page.height});
    return page.hole;
}

std::vector<std::array<int, 4>> TextureStore::solidPartsOf(const Slot& slot, const Rect& shown) {
    if (slot.page == nullptr || slot.page->width <= 0) return {};
    Page& page = *slot.page;
    const std::array<int, 4> area = texelsUnder(page, shown);
    if (area[0] >= area[2] || area[1] >= area[3]) return {};
    if (slot.opaque) return {area};
    if (page.solid.size() != static_cast<std::size_t>(page.width) * page.height) return {};
    const auto known = page.solidParts.find(area);
    if (known != page.solidParts.end()) return known->second;
    constexpr std::size_t kMostParts = 4096;
    if (page.solidParts.size() >= kMostParts) page.solidParts.clear();
    return page.solidParts[area] = solidRectanglesIn(page, area);
}

std::optional<TextureStore::Outline> TextureStore::outlineOf(const Slot& slot, const Rect& shown) {
    if (slot.page == nullptr) return std::nullopt;
    Page& page = *slot.page;
    if (page.width <= 0 || page.shows.size() != static_cast<std::size_t>(page.width) * page.height) {
        return std::nullopt;
    }
    const std::array<int, 4> area = texelsUnder(page, shown);
    if (area[0] >= area[2] || area[1] >= area[3]) return std::nullopt;
    const auto known = page.outlines.find(area);
    if (known != page.outlines.end()) return known->second;
    // A part that keeps moving over its picture, as a scrolling one does, would add to them without end.
    constexpr std::size_t kMostOutlines = 4096;
    if (page.outlines.size() >= kMostOutlines) page.outlines.clear();
    return page.outlines[area] = outlineIn(page, area);
}

/// Reading the pixels back is many times quicker than decoding them again.
void TextureStore::addMipmaps(const Texture& texture, Slot& slot) {
    ++texture.look;
    window_.makeCurrent();
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    GLuint source = 0;
    glGenFramebuffers(1, &source);
    glBindFramebuffer(GL_FRAMEBUFFER, source);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, slot.page->name, 0);
    glBindTexture(GL_TEXTURE_2D, slot.page->name);

    const int width = static_cast<int>(texture.pixelSize().width);
    const int height = static_cast<int>(texture.pixelSize().height);
    addLevels(*slot.page, [&](int top) {
        Bitmap band{width, std::min(kBandRows, height - top)};
        band.pixels.resize(static_cast<std::size_t>(band.width) * band.height);
        glReadPixels(0, top, band.width, band.height, GL_RGBA, GL_UNSIGNED_BYTE, band.pixels.data());
        return band;
    });
    slot.lacksMipmaps = false;
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glDeleteFramebuffers(1, &source);
}

void TextureStore::makeRoom(std::size_t wanted) {
    std::size_t bytes = wanted;
    std::vector<Page*> oldestFirst;
    for (const auto& page : pages_) {
        const std::size_t own = budgetedBytesOf(page->picture);
        bytes += own;
        // What the last frame showed, this one is likely to show yet.
        if (own > 0 && page->lastUsed < frame_ - 1) oldestFirst.push_back(page.get());
    }
    std::ranges::stable_sort(oldestFirst, {}, &Page::lastUsed);
    for (Page* page : oldestFirst) {
        if (bytes <= kBudgetBytes) break;
        bytes -= budgetedBytesOf(std::exchange(page->picture, nullptr));
        glDeleteTextures(1, &page->name);
        page->name = 0;
        page->levels.clear();
        std::vector<bool>().swap(page->shows);
        std::vector<bool>().swap(page->solid);
        page->outlines.clear();
        page->solidParts.clear();
    }
    if (wanted > kLoadingPictureBytes) malloc_trim(0);
}

void TextureStore::addToAtlas(const Bitmap& bitmap, Slot& slot) {
    Bitmap bordered = withBorder(bitmap);
    // What is drawn together had best lie together, so the first page takes no more once there is a second.
    for (std::size_t index = atlas_.size() > kMainPage ? kMainPage : 0; slot.page == nullptr; ++index) {
        const auto page = index < atlas_.size() ? atlas_[index] : addAtlasPage();
        if (const auto place = page->packer->take(bordered.width, bordered.height)) {
            slot.page = page;
            slot.place = *place;
        }
    }
    const double texel = 1.0 / slot.page->side;
    slot.area = {(slot.place.x + 1) * texel, (slot.place.y + 1) * texel, bitmap.width * texel, bitmap.height * texel};
    placed_.push_back({slot.page, slot.place, std::move(bordered)});
}

void TextureStore::uploadPlaced() {
    for (const Placed& placed : std::exchange(placed_, {})) paste(*placed.page, placed.place, placed.bitmap);
}

unsigned TextureStore::makeTexture(const Bitmap& bitmap, bool nearest) {
    const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
    unsigned name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.empty() ? nullptr : bitmap.pixels.data());
    return name;
}

std::shared_ptr<TextureStore::Page> TextureStore::addPage(const Bitmap& bitmap) {
    const auto page = pages_.emplace_back(std::make_shared<Page>());
    page->width = bitmap.width;
    page->height = bitmap.height;
    page->name = makeTexture(bitmap);
    return page;
}

/// The mipmaps are made here, since a software rasteriser takes half a second to make its first.
void TextureStore::addLevels(Page& page, const std::function<Bitmap(int top)>& bandAt) {
    const LevelPlaces places = placeLevels(page.width, page.height);
    const unsigned texture = makeTexture({places.width, places.height});
    const bool bordered = places.width > page.width;
    Bitmap half{0, std::max(1, page.height / 2)};
    Bitmap band;
    for (int top = 0; top < page.height; top += kBandRows) {
        band = bandAt(top);
        paste(texture, {0, top}, band);
        if (bordered) paste(texture, {page.width, top}, lineOf(band, true, band.width - 1));
        const Bitmap halved = band.halved();
        half.width = halved.width;
        half.pixels.reserve(static_cast<std::size_t>(half.width) * (half.height + 1));
        half.pixels.insert(half.pixels.end(), halved.pixels.begin(), halved.pixels.end());
    }
    paste(texture, {0, page.height}, lineOf(band, false, band.height - 1));
    if (bordered) paste(texture, {page.width, page.height}, {1, 1, {band.pixels.back()}});
    for (std::size_t level = 1; level < places.texels.size(); ++level) {
        if (level > 1) half = half.halved();
        pasteBordered(texture, {places.texels[level][0], places.texels[level][1]}, half);
    }
    // Shapes that wait to be drawn read the picture alone, from the texture that held it.
    if (page.name != 0) retired_.push_back(page.name);
    page.name = texture;
    const double across = places.width;
    const double up = places.height;
    page.levels.clear();
    for (const auto& [left, top, width, height] : places.texels) {
        page.levels.push_back({left / across, top / up, width / across, height / up});
    }
}

std::shared_ptr<TextureStore::Page> TextureStore::addAtlasPage() {
    constexpr int kWhiteSide = 4;
    const int side = atlas_.size() == kMainPage ? std::min(kMainPageSide, largestSide_) : kSmallPageSide;
    const auto page = atlas_.emplace_back(addPage({side, side}));
    page->side = side;
    paste(*page, *page->packer.emplace(side).take(kWhiteSide, kWhiteSide),
          {kWhiteSide, kWhiteSide, std::vector(kWhiteSide * kWhiteSide, kWhite)});
    return page;
}

}  // namespace mg
