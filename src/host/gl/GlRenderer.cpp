#include "host/gl/GlRenderer.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <ranges>
#include <utility>

#include "engine/base/Error.h"
#include "host/Letterbox.h"
#include "host/gl/GlWindow.h"

namespace mg {
namespace {

constexpr unsigned kAllStencilBits = 0xFF;
/// From this area on, a cheaper way to fill a shape is worth a draw call of its own.
constexpr double kLargeArea = kScreen.width * kScreen.height / 8;

Rect boundsOf(std::span<const Vertex> corners) {
    const auto [left, right] = std::ranges::minmax(corners, {}, &Vertex::x);
    const auto [bottom, top] = std::ranges::minmax(corners, {}, &Vertex::y);
    return {left.x, bottom.y, right.x - left.x, top.y - bottom.y};
}

double areaOf(const Rect& rect) {
    return rect.width * rect.height;
}

/// The smallest rectangle that holds two, of which an empty one holds nothing.
Rect unionOf(const Rect& one, const Rect& other) {
    if (!(areaOf(one) > 0)) return other;
    if (!(areaOf(other) > 0)) return one;
    const double left = std::min(one.x, other.x);
    const double bottom = std::min(one.y, other.y);
    return {left, bottom, std::max(one.right(), other.right()) - left, std::max(one.top(), other.top()) - bottom};
}

/// The area of a convex polygon.
double areaOf(std::span<const Vertex> polygon) {
    double twice = 0;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vertex& from = polygon[index];
        const Vertex& to = polygon[(index + 1) % polygon.size()];
        twice += double{from.x} * to.y - double{to.x} * from.y;
    }
    return std::abs(twice) / 2;
}

/// Whether a texture is drawn at clearly under half its size, where filtering would skip some of its pixels.
bool isShrunk(std::span<const Vertex> corners, const Texture& texture, double density) {
    constexpr double kMostTexelsPerPixel = 2.2;
    const auto isShrunkAlong = [&](const Vertex& from, const Vertex& to) {
        const Vec2 texels{(to.u - from.u) * texture.pixelSize().width, (to.v - from.v) * texture.pixelSize().height};
        return texels.length() > Vec2{to.x - from.x, to.y - from.y}.length() * density * kMostTexelsPerPixel;
    };
    return isShrunkAlong(corners[0], corners[1]) && isShrunkAlong(corners[1], corners[2]);
}

Color premultiplied(Color tint, const Paint& paint) {
    const Color opacity{tint.a, tint.a, tint.a, tint.a};
    const Color color = paint.grey ? opacity : tint.withAlpha(255) * opacity;
    return paint.blend == Blend::Add ? color.withAlpha(0) : color;
}

/// Whether a quad is a parallelogram of one tint, onto which an upright part of its page is stretched: a point's
/// texture point and tint then follow from where it lies, the same in any shape.
bool isStretched(std::span<const Vertex> quad) {
    const Vertex& origin = quad[0];
    const Vertex& across = quad[1];
    const Vertex& far = quad[2];
    const Vertex& up = quad[3];
    const Vec2 alongAcross{across.x - origin.x, across.y - origin.y};
    const Vec2 alongUp{up.x - origin.x, up.y - origin.y};
    constexpr double kTolerance = 1e-3;
    if ((Vec2{far.x - origin.x, far.y - origin.y} - alongAcross - alongUp).length() > kTolerance) return false;
    if (origin.u != up.u || across.u != far.u || origin.v != across.v || up.v != far.v) return false;
    if (origin.u == across.u || origin.v == up.v) return false;
    return std::ranges::all_of(quad, [&](const Vertex& corner) { return corner.color == origin.color; });
}

/// The point of a stretched quad at a share of the way across and up.
Vertex pointOf(std::span<const Vertex> quad, double across, double up) {
    const Vertex& origin = quad[0];
    const double x = origin.x + (quad[1].x - origin.x) * across + (quad[3].x - origin.x) * up;
    const double y = origin.y + (quad[1].y - origin.y) * across + (quad[3].y - origin.y) * up;
    return {static_cast<float>(x), static_cast<float>(y),
            static_cast<float>(origin.u + (quad[1].u - origin.u) * across),
            static_cast<float>(origin.v + (quad[3].v - origin.v) * up), origin.color};
}

/// Where a texel edge lies between two texture points, as a share of the way from the first.
double shareOf(double texel, double size, double from, double to) {
    return (texel / size - from) / (to - from);
}

int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

/// A part of the screen widened to the whole real pixels that it touches. The scissor takes whole pixels, and a
/// pixel whose centre lies on the edge of a shape is left to one side of it: so a shape that fills a part with an
/// edge between two pixels' centres, as a kept picture does, would leave pixels that the scissor lets through
/// unfilled, as lines of the background along the part.
Rect onWholePixels(const Rect& part, double density) {
    const double left = std::floor(part.x * density) / density;
    const double bottom = std::floor(part.y * density) / density;
    const double right = std::ceil(part.right() * density) / density;
    const double top = std::ceil(part.top() * density) / density;
    return overlapOf({left, bottom, right - left, top - bottom}, Rect::of(kScreen));
}

/// Clears the whole surface, or only what the scissor holds.
void clear(Color color, bool whole = true) {
    const Color value = premultiplied(color, {});
    glClearColor(value.r / 255.0F, value.g / 255.0F, value.b / 255.0F, value.a / 255.0F);
    if (whole) glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
}

/// Whether the first shape of a call is an upright rectangle, drawn as two triangles, that holds the centre of every
/// pixel of a viewport so many pixels large.
bool coversViewport(const Batch::Call& call, int width, int height) {
    constexpr std::array<std::uint16_t, 6> kQuad{0, 1, 2, 0, 2, 3};
    if (call.vertices.size() < 4 || call.indices.size() < kQuad.size() ||
        !std::ranges::equal(std::span(call.indices).first(kQuad.size()), kQuad)) {
        return false;
    }
    const auto [acrossScale, upScale, acrossShift, upShift] = call.projection;
    std::array<Vec2, 4> corners;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vertex& vertex = call.vertices[index];
        corners[index] = {double{vertex.x} * acrossScale + acrossShift, double{vertex.y} * upScale + upShift};
    }
    const auto [left, right] = std::ranges::minmax(corners, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(corners, {}, &Vec2::y);
    const auto onCorner = [&](const Vec2& corner) {
        return (corner.x == left.x || corner.x == right.x) && (corner.y == bottom.y || corner.y == top.y);
    };
    const auto opposite = [](const Vec2& one, const Vec2& other) { return one.x != other.x && one.y != other.y; };
    if (!std::ranges::all_of(corners, onCorner) || !opposite(corners[0], corners[2]) ||
        !opposite(corners[1], corners[3])) {
        return false;
    }
    // From the viewport's edge to the centre of its first pixel is a pixel's width in its coordinates, of two.
    const double slackAcross = 0.5 / width;
    const double slackUp = 0.5 / height;
    return left.x <= -1 + slackAcross && right.x >= 1 - slackAcross && bottom.y <= -1 + slackUp && top.y >= 1 - slackUp;
}

/// Which of a page's sizes a triangle, whose corners are on the page, is read from: the mipmap that a rasteriser
/// chooses for it, from the texels of the page's own size that a step of a pixel across or up moves over, the more
/// of the two, rounded to the nearest power of two. A flat triangle moves as far at each of its pixels, so reads one
/// size.
std::size_t levelOf(std::span<const Vertex, 3> corners, double density, Size texels, std::size_t smallest) {
    const Vertex& origin = corners[0];
    const double acrossX = (corners[1].x - origin.x) * density;
    const double acrossY = (corners[1].y - origin.y) * density;
    const double upX = (corners[2].x - origin.x) * density;
    const double upY = (corners[2].y - origin.y) * density;
    const double area = acrossX * upY - upX * acrossY;
    if (area == 0) return 0;
    const Vec2 across{(corners[1].u - origin.u) * texels.width, (corners[1].v - origin.v) * texels.height};
    const Vec2 up{(corners[2].u - origin.u) * texels.width, (corners[2].v - origin.v) * texels.height};
    // From the inverse of the triangle's sides in pixels.
    const double alongX = (across * upY - up * acrossY).length() / std::abs(area);
    const double alongY = (up * acrossX - across * upX).length() / std::abs(area);
    const int level = std::ilogb(static_cast<float>(std::max(alongX, alongY)) * std::numbers::sqrt2_v<float>);
    return level <= 0 ? 0 : std::min(static_cast<std::size_t>(level), smallest);
}

/// Of a run of solid texels along a side of a picture of `size` texels, from the `from`th up to the `to`th: the
/// points, in the picture's texels, at which filtering the `level`th size of the picture reads nothing but them. A
/// texel of that size averages a square of 2 to the `level` of the picture's, and the size is the picture's
/// halved as many times and rounded down, so that those texels lie further apart in the picture than in it. Its
/// texels that lie wholly in the run are solid, and a point reads the two nearest to it each way. The points keep
/// a sixteenth of a texel from where the next would be read, more where a pixel moves over many, for the rounding
/// of the rasteriser's texture points.
std::pair<double, double> solidRunAt(int from, int to, int size, std::size_t level, double texelsAPixel) {
    const int scale = 1 << level;
    const int levelSize = size >> level;
    if (levelSize < 1) return {0, 0};
    const int first = (from + scale - 1) / scale;
    const int last = std::min(to / scale, levelSize);
    const double toPicture = static_cast<double>(size) / levelSize;
    const double guard = (1 + texelsAPixel / scale) / 16;
    return {(first + 0.5 + guard) * toPicture, (last - 0.5 - guard) * toPicture};
}

/// How far from a point, in a picture's texels along either side, filtering the `level`th size of it may read,
/// where a pixel moves `texelsAPixel` of them: the two nearest of that size's texels each way, which average
/// squares of 2 to the `level` of the picture's and lie further apart in it by the rounding of that size, by less
/// than one such square; and a sixteenth of a texel more, for the rounding of the rasteriser's texture points.
double reachOf(std::size_t level, double texelsAPixel) {
    const double scale = std::ldexp(1.0, static_cast<int>(level));
    const double reach = level == 0 ? 1.5 : 2.5 * scale;
    return reach + (scale + texelsAPixel) / 16;
}

/// A convex polygon of up to eight corners, in a picture's texels.
struct Polygon {
    struct Point {
        double x;
        double y;
    };
    std::array<Point, 8> points{};
    std::size_t count = 0;
};

/// Within a rectangle of a picture's texels, the octagon around the texels that show, widened by `reach` on every
/// side: outside it, filtering that reads no further than that reads nothing that shows. None where it saves too
/// few pixels to be worth its corners.
std::optional<Polygon> octagonAround(const TextureStore::Outline& showing, const Rect& texels, double reach) {
    const double left = std::max(texels.x, showing.least[0] - reach);
    const double right = std::min(texels.right(), showing.most[0] + reach);
    const double top = std::max(texels.y, showing.least[1] - reach);
    const double bottom = std::min(texels.top(), showing.most[1] + reach);
    if (!(left < right) || !(top < bottom)) return std::nullopt;
    Polygon polygon{{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}}, 4};
    // A square of texels that reaches so far each way spans twice as far along a diagonal, as x + y or x - y.
    const double diagonal = 2 * reach;
    // Each keeps the side where a x + b y <= c.
    const std::array<std::array<double, 3>, 4> sides{{
        {1, 1, showing.most[2] + diagonal},
        {-1, -1, -(showing.least[2] - diagonal)},
        {1, -1, showing.most[3] + diagonal},
        {-1, 1, -(showing.least[3] - diagonal)},
    }};
    for (const auto& [a, b, c] : sides) {
        Polygon cut;
        for (std::size_t index = 0; index < polygon.count; ++index) {
            const Polygon::Point from = polygon.points[index];
            const Polygon::Point to = polygon.points[(index + 1) % polygon.count];
            const double fromBeyond = a * from.x + b * from.y - c;
            const double toBeyond = a * to.x + b * to.y - c;
            if (fromBeyond <= 0) cut.points[cut.count++] = from;
            if ((fromBeyond <= 0) != (toBeyond <= 0)) {
                const double share = fromBeyond / (fromBeyond - toBeyond);
                cut.points[cut.count++] = {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
            }
        }
        if (cut.count < 3) return std::nullopt;
        polygon = cut;
    }
    // Only worth the extra corners where it saves a good share of the pixels.
    constexpr double kWorthwhile = 0.9;
    double twiceArea = 0;
    for (std::size_t index = 0; index < polygon.count; ++index) {
        const Polygon::Point& from = polygon.points[index];
        const Polygon::Point& to = polygon.points[(index + 1) % polygon.count];
        twiceArea += from.x * to.y - to.x * from.y;
    }
    if (std::abs(twiceArea) / 2 > kWorthwhile * texels.width * texels.height) return std::nullopt;
    return polygon;
}

/// One way of drawing. A driver tells textures apart by which sides are powers of two.
struct Manner {
    enum class Stencil { None, Written, Tested };

    Batch::Shader shader = Batch::Shader::Picture;
    int width = 4;
    int height = 4;
    bool blends = true;
    bool nearest = false;
    Stencil stencil = Stencil::None;
    /// Whether its corners have a colour other than white, which a picture's are drawn with otherwise.
    bool tinted = true;
};

constexpr Manner kManners[] = {
    {},
    {.width = 3, .height = 3},
    {.width = 3, .height = 3, .blends = false},
    {.width = 3, .height = 3, .nearest = true},
    {.width = 3, .height = 3, .blends = false, .nearest = true},
    {.height = 3},
    {.width = 3},
    {.shader = Batch::Shader::Flat},
    {.shader = Batch::Shader::Flat, .blends = false},
    {.shader = Batch::Shader::Flat, .stencil = Manner::Stencil::Tested},
    {.shader = Batch::Shader::Stencil, .stencil = Manner::Stencil::Written},
    {.shader = Batch::Shader::Stencil, .width = 3, .height = 3, .stencil = Manner::Stencil::Written},
    {.shader = Batch::Shader::Grey},
    {.shader = Batch::Shader::Grey, .width = 3, .height = 3},
    {.tinted = false},
    {.blends = false, .tinted = false},
    {.width = 3, .height = 3, .tinted = false},
    {.width = 3, .height = 3, .blends = false, .tinted = false},
    {.width = 3, .height = 3, .nearest = true, .tinted = false},
    {.width = 3, .height = 3, .blends = false, .nearest = true, .tinted = false},
};

/// A canvas made ready to be drawn into, with a stencil buffer of its own, and a depth buffer where it is asked for
/// and the driver has one.
class CanvasFramebuffer final {
public:
    CanvasFramebuffer(GLuint texture, Size size, bool withDepth = false) {
        glGenFramebuffers(1, &name_);
        glBindFramebuffer(GL_FRAMEBUFFER, name_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        if (withDepth) {
            attach(GL_DEPTH24_STENCIL8_OES, size);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, stencil_);
            hasDepth_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
            if (hasDepth_) return;
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
            glDeleteRenderbuffers(1, &stencil_);
        }
        attach(GL_STENCIL_INDEX8, size);
    }
    ~CanvasFramebuffer() {
        glDeleteFramebuffers(1, &name_);
        glDeleteRenderbuffers(1, &stencil_);
    }
    CanvasFramebuffer(const CanvasFramebuffer&) = delete;
    CanvasFramebuffer& operator=(const CanvasFramebuffer&) = delete;

    GLuint name() const { return name_; }
    bool hasDepth() const { return hasDepth_; }

private:
    void attach(GLenum format, Size size) {
        glGenRenderbuffers(1, &stencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, format, static_cast<int>(size.width), static_cast<int>(size.height));
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    }

    GLuint name_ = 0;
    GLuint stencil_ = 0;  ///< With the depth, where there is one.
    bool hasDepth_ = false;
};

/// Of a rectangle of a picture's solid texels, by its left, top, right and bottom edges, and a quad that shows the
/// picture stretched over it: where in the quad, as shares of its sides from its first corner across and up, a
/// pixel reads nothing but those texels of any size of the picture whose bit `levels` holds, and so hides all under
/// it; none where nothing is so.
std::optional<std::array<double, 4>> middleOf(const std::array<int, 4>& solid, std::span<const Vertex> quad,
                                              std::array<int, 2> texels, std::uint32_t levels, double texelsAPixel) {
    const auto& [left, top, right, bottom] = solid;
    const auto [width, height] = texels;
    const Vertex& origin = quad[0];
    std::array<double, 4> middle{0, 1, 0, 1};
    for (std::size_t level = 0; level < 32; ++level) {
        if ((levels >> level & 1) == 0) continue;
        const auto [leftmost, rightmost] = solidRunAt(left, right, width, level, texelsAPixel);
        const auto [topmost, bottommost] = solidRunAt(top, bottom, height, level, texelsAPixel);
        const auto [acrossLeast, acrossMost] = std::minmax(
            {shareOf(leftmost, width, origin.u, quad[1].u), shareOf(rightmost, width, origin.u, quad[1].u)});
        const auto [upLeast, upMost] = std::minmax(
            {shareOf(topmost, height, origin.v, quad[3].v), shareOf(bottommost, height, origin.v, quad[3].v)});
        // A run with no points in it leaves nothing, and keeps its ends the wrong way round.
        if (!(leftmost < rightmost) || !(topmost < bottommost)) return std::nullopt;
        middle = {std::max(middle[0], acrossLeast), std::min(middle[1], acrossMost), std::max(middle[2], upLeast),
                  std::min(middle[3], upMost)};
    }
    if (!(middle[0] < middle[1]) || !(middle[2] < middle[3])) return std::nullopt;
    return middle;
}

/// The depths of a coarse field's shapes: each in front of those drawn before it, with room between them for the
/// rounding of a depth buffer of 24 bits.
constexpr double kDepthStep = 1.0 / (1 << 20);
constexpr std::size_t kMostDepths = (1 << 20) - 1;

/// Where the solid middle of the shape that is drawn as the field's `index`th is kept: a shape in front of
/// others hides them there.
float depthOfSolid(std::size_t index) {
    return static_cast<float>(1 - static_cast<double>(index + 1) * kDepthStep);
}

/// Where the shape itself is drawn: in front of its own middle, and behind those of the shapes after it. One beyond
/// the depths that there are is in front of everything, and hides nothing.
float depthOfShape(std::size_t index) {
    return index < kMostDepths ? static_cast<float>(depthOfSolid(index) - kDepthStep / 2) : 0;
}

/// The framebuffer that GL draws into.
unsigned boundFramebuffer() {
    GLint name = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &name);
    return static_cast<unsigned>(name);
}

/// A box of GL's state, as the viewport or the scissor.
std::array<GLint, 4> boxOf(GLenum which) {
    std::array<GLint, 4> box{};
    glGetIntegerv(which, box.data());
    return box;
}

/// Which of the colour's channels GL writes.
std::array<GLboolean, 4> writtenChannels() {
    std::array<GLboolean, 4> written{};
    glGetBooleanv(GL_COLOR_WRITEMASK, written.data());
    return written;
}

}  // namespace

/// A picture that is drawn like the window and kept: pixel for pixel, or with fewer pixels that are then filtered.
class GlRenderer::Backdrop final {
public:
    explicit Backdrop(Size size, GLint filter = GL_NEAREST, bool withDepth = false) : size_(size) {
        texture_ = TextureStore::makeTexture({static_cast<int>(size.width), static_cast<int>(size.height)},
                                             filter == GL_NEAREST);
        framebuffer_.emplace(texture_, size, withDepth);
    }
    ~Backdrop() {
        framebuffer_.reset();
        glDeleteTextures(1, &texture_);
    }
    Backdrop(const Backdrop&) = delete;
    Backdrop& operator=(const Backdrop&) = delete;

    Size size() const { return size_; }
    GLuint texture() const { return texture_; }
    GLuint framebuffer() const { return framebuffer_->name(); }
    bool hasDepth() const { return framebuffer_->hasDepth(); }

private:
    Size size_;
    GLuint texture_ = 0;
    std::optional<CanvasFramebuffer> framebuffer_;
};

GlRenderer::GlRenderer(const GlWindow& window, const AssetFolder& assets, Log& log)
    : window_(window), textures_(window, assets, log) {
    batch_.setBeforeDraw([this](const Batch::Call& call) {
        textures_.uploadPlaced();
        settleClear(call);
    });
    if (SDL_GL_ExtensionSupported("GL_EXT_clip_control") == SDL_TRUE) {
        clipControl_ = reinterpret_cast<ClipControl>(SDL_GL_GetProcAddress("glClipControlEXT"));
    }
    // Only a coarse field tests depths, and it writes them only while it looks for the shapes that others hide.
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    const Letterbox box(window.pixelSize());
    target_ = {.viewport = box.area, .density = box.density};
}

GlRenderer::~GlRenderer() {
    if (backdrop_ == nullptr && coarse_ == nullptr) return;
    window_.makeCurrent();
    backdrop_.reset();
    coarse_.reset();
}

void GlRenderer::drawFrame(Color background, const Drawing& content) {
    const Rect screen = Rect::of(kScreen);
    drawParts(background, [&](const Rect& /*part*/) { content(); }, {&screen, 1});
}

bool GlRenderer::isOpaque(const Texture& texture, const Rect& part) {
    const auto* slot = dynamic_cast<const TextureStore::Slot*>(texture.residence.get());
    if (slot == nullptr || slot->page == nullptr) return false;
    const Rect& area = slot->area;
    // A texture with a page of its own repeats its edge beyond it, so what filtering reads there is its edge's
    // texels: a settled bar along the top of the screen hides all under it out to the window's sides.
    const bool alone = area == Rect{0, 0, 1, 1} && slot->page->levels.empty();
    const Rect read = alone ? overlapOf(part, area) : part;
    return slot->opaque || TextureStore::isSolid(*slot, {area.x + read.x * area.width, area.y + read.y * area.height,
                                                         read.width * area.width, read.height * area.height});
}

std::vector<Rect> GlRenderer::drawParts(Color background, const std::function<void(const Rect& part)>& content,
                                        std::span<const Rect> parts) {
    window_.makeCurrent();
    textures_.beginFrame();
    background_ = background;
    rehearse();
    const int callsBefore = batch_.callCount();
    const Letterbox box(window_.pixelSize());
    const Target screen{
        .viewport = box.area, .density = box.density, .clip = Rect::of(kScreen), .sight = Rect::of(kScreen)};
    std::vector<Rect> drawn;
    const auto draw = [&](const Rect& part, bool whole) {
        aimAt({.viewport = box.area, .density = box.density, .clip = part, .sight = screen.clip, .window = true});
        drawn.push_back(whole ? Rect::of(window_.pixelSize()) : scissorOf(target_));
        if (whole) {
            clearAround(background, window_.pixelSize());
        } else {
            clearLater(background);
        }
        filledAtClear_ = filled_;
        drawWith(target_, [&] { content(part); });
    };
    // A part drawn at another density would leave the rest of the field at the last one.
    const bool whole = chooseFieldDensity() || std::ranges::any_of(parts, [&](const Rect& part) {
                           return overlapOf(part, screen.clip) == screen.clip;
                       });
    if (whole) {
        draw(screen.clip, true);
    } else {
        for (const Rect& part : parts) {
            if (const Rect visible = overlapOf(part, screen.clip); areaOf(visible) > 0) {
                draw(onWholePixels(visible, box.density), false);
            }
        }
    }
    clearWaiting();
    drawCalls_ = batch_.callCount() - callsBefore;
    filledPixels_ = std::exchange(filled_, 0);
    clearedPixels_ = std::exchange(cleared_, 0);
    depthPixels_ = std::exchange(depths_, 0);
    textures_.endFrame();
    // A backdrop that goes unused while frame after frame is drawn, as in a fight, gives back its memory.
    constexpr std::size_t kIdleFrames = 120;
    if (backdrop_ != nullptr && frameCount_ - backdropUsed_ > kIdleFrames) backdrop_.reset();
    if (coarse_ != nullptr && frameCount_ - coarseUsed_ > kIdleFrames) coarse_.reset();
    return drawn;
}

bool GlRenderer::chooseFieldDensity() {
    // More than seven and a half times over, as forty figures fill it, where a usual fight fills it three to five
    // times; fewer than six, as thirty fill it, is calm again, so that a crowd that comes and goes about the mark
    // does not change it every frame.
    constexpr double kCrowded = 7.5;
    constexpr double kCalm = 6;
    // A frame that drew little of the field, as the parts under a pause window's buttons, tells little of it, and
    // leaves it as it was, since what it left on screen is as the last one drew it.
    const double field = areaOf(Rect::of(kScreen)) * fieldDensity_ * fieldDensity_;
    const double filled = std::exchange(fieldFilled_, 0);
    const double drawn = std::exchange(fieldDrawn_, 0);
    if (drawn < field / 2) return false;
    const double layers = filled / drawn;
    const double chosen = layers > kCrowded ? kCrowdedDensity : layers < kCalm ? kCoarseDensity : fieldDensity_;
    if (std::exchange(fieldDensity_, chosen) == chosen) return false;
    // A kept picture of the window holds the field as the other density drew it.
    backdrop_.reset();
    return true;
}

bool GlRenderer::keepBackdrop(const Drawing& content) {
    const Size size = window_.pixelSize();
    batch_.flush();
    if (backdrop_ == nullptr || backdrop_->size() != size) {
        backdrop_.reset();
        backdrop_ = std::make_unique<Backdrop>(size);
    }
    backdropUsed_ = frameCount_;
    const Letterbox box(size);
    // It is drawn as the window is, a coarse field too, so that it shows what the window would: with its top row
    // first where the driver can, as a window holds its rows, since a shape drawn the other way up rounds some of
    // its pixels' colours to the next level.
    const double filledAtClear = std::exchange(filledAtClear_, filled_);
    const Rect& area = box.area;
    const bool rowsAsWindow = clipControl_ != nullptr;
    drawWith({.framebuffer = backdrop_->framebuffer(),
              .viewport = rowsAsWindow ? Rect{area.x, size.height - area.top(), area.width, area.height} : area,
              .density = box.density,
              .clip = Rect::of(kScreen),
              .sight = Rect::of(kScreen),
              .window = true,
              .rowsAsWindow = rowsAsWindow},
             [&] {
                 clearAround(background_, size);
                 content();
             });
    filledAtClear_ = filledAtClear;
    return !textures_.isBehind();
}

bool GlRenderer::showBackdrop() {
    const Size size = window_.pixelSize();
    if (backdrop_ == nullptr || backdrop_->size() != size || target_.framebuffer != 0) return false;
    const Rect& part = target_.clip;
    const auto corner = [&](double x, double y) {
        const double up = (target_.viewport.y + y * target_.density) / size.height;
        return Vertex{static_cast<float>(x), static_cast<float>(y),
                      static_cast<float>((target_.viewport.x + x * target_.density) / size.width),
                      static_cast<float>(clipControl_ != nullptr ? 1 - up : up), kWhite};
    };
    const Quad corners{corner(part.x, part.y), corner(part.right(), part.y), corner(part.right(), part.top()),
                       corner(part.x, part.top())};
    backdropUsed_ = frameCount_;
    filled_ += areaOf(part) * target_.density * target_.density;
    batch_.add(corners, {Batch::Shader::Picture, backdrop_->texture(), false});
    return true;
}

Size GlRenderer::surfaceSize() const {
    return window_.pixelSize();
}

bool GlRenderer::fillsOnProcessor() const {
    return window_.fillsOnProcessor();
}

bool GlRenderer::scalesCoarse() const {
    // Worth it where the processor fills every pixel. A field fills some four screens of pixels, and scaling it up
    // one more: at one and a half times the design's density that saves a third, at one and a quarter a tenth, which
    // is not worth its softness.
    constexpr double kLeastGain = 1.5;
    return window_.fillsOnProcessor() && Letterbox(window_.pixelSize()).density >= kCoarseDensity * kLeastGain;
}

void GlRenderer::drawCoarse(const Drawing& content) {
    // In the window itself or the picture kept for it, and not in a canvas or within a stencil, which the coarse
    // picture would have to carry.
    if (!target_.window || target_.stencilBits != 0 || !scalesCoarse()) return content();
    const double density = fieldDensity_;
    const Size size{std::round(kScreen.width * density), std::round(kScreen.height * density)};
    batch_.flush();
    if (coarse_ == nullptr || coarse_->size() != size) {
        coarse_.reset();
        coarse_ = std::make_unique<Backdrop>(size, GL_LINEAR, true);
    }
    coarseUsed_ = frameCount_;
    const Rect part = target_.clip;
    // Filtering reads the pixels around a point, so the part is drawn a little wider than it is shown.
    const double margin = 2 / density;
    const Rect wider = overlapOf({part.x - margin, part.y - margin, part.width + 2 * margin, part.height + 2 * margin},
                                 Rect::of(kScreen));
    // Over nothing but the background, the picture can start from it and hide all that it is drawn over.
    const bool overBackground = filled_ == filledAtClear_;
    const double filledBefore = filled_;
    const Target field{.framebuffer = coarse_->framebuffer(),
                       .viewport = Rect::of(size),
                       .density = density,
                       .clip = wider,
                       .sight = target_.sight,
                       .depthTested = coarse_->hasDepth()};
    const auto fill = [&] {
        runGl([this, color = overBackground ? background_ : kTransparent] { clearLater(color); });
        content();
    };
    if (field.depthTested) {
        drawHidingWhatIsHidden(field, fill);
    } else {
        drawWith(field, fill);
    }
    fieldFilled_ += filled_ - filledBefore;
    fieldDrawn_ += areaOf(wider) * density * density;
    if (filled_ == filledBefore) return;
    const auto corner = [&](double x, double y) {
        return Vertex{static_cast<float>(x), static_cast<float>(y), static_cast<float>(x / kScreen.width),
                      static_cast<float>(y / kScreen.height), kWhite};
    };
    // The quad of the whole frame, which the scissor holds to the part: a quad of the part alone would be other
    // triangles, whose texture points may round to the next level of filtering, and so of colour.
    const Rect& whole = target_.sight;
    const Quad corners{corner(whole.x, whole.y), corner(whole.right(), whole.y), corner(whole.right(), whole.top()),
                       corner(whole.x, whole.top())};
    filled_ += areaOf(part) * target_.density * target_.density;
    batch_.add(corners, {Batch::Shader::Picture, coarse_->texture(), !overBackground});
}

void GlRenderer::rehearse() {
    // The very first frame is awaited, and has enough to do.
    const std::size_t frame = frameCount_++;
    if (frame == 0 || frame > std::size(kManners)) return;
    const Manner& manner = kManners[frame - 1];
    Target target = target_;
    if (manner.stencil == Manner::Stencil::Written) target.writtenBit = 1;
    if (manner.stencil == Manner::Stencil::Tested) target.stencilBits = 1;
    drawWith(target, [&] {
        const unsigned texture = textures_.scratchPage(manner.width, manner.height).name;
        Quad corners{};
        if (manner.tinted) std::ranges::fill(corners, Vertex{.color = kTransparent});
        batch_.add(corners, {manner.shader, texture, manner.blends, manner.nearest});
        if (manner.stencil == Manner::Stencil::Written) glClear(GL_STENCIL_BUFFER_BIT);
    });
}

Bitmap GlRenderer::readPixels() const {
    window_.makeCurrent();
    const int width = rounded(window_.pixelSize().width);
    const int height = rounded(window_.pixelSize().height);
    Bitmap bitmap{width, height, std::vector<Color>(static_cast<std::size_t>(width) * height)};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    const auto row = [&](int index) { return bitmap.pixels.begin() + std::ptrdiff_t{index} * width; };
    for (int index = 0; index < height / 2; ++index)
        std::swap_ranges(row(index), row(index + 1), row(height - 1 - index));
    bitmap.unpremultiply();
    return bitmap;
}

void GlRenderer::prepare(const Texture& texture) {
    textures_.slotOf(texture);
}

void GlRenderer::drawTriangles(std::span<const Vertex> vertices, const Paint& paint) {
    // The triangles of a large mesh without a texture, such as a shade whose corners carry its colours, are filled
    // as flat colour, however small each is.
    const bool large = paint.texture == nullptr && !vertices.empty() &&
                       areaOf(overlapOf(boundsOf(vertices), target_.sight)) >= kLargeArea;
    for (; vertices.size() >= 3; vertices = vertices.subspan(3)) drawShape(vertices.first(3), paint, large);
}

void GlRenderer::clipToRect(const Rect& rect, const Drawing& content) {
    Target clipped = target_;
    clipped.clip = overlapOf(target_.clip, rect);
    clipped.sight = overlapOf(target_.sight, rect);
    if (areaOf(clipped.clip) > 0) drawWith(clipped, content);
}

void GlRenderer::clipToStencil(const Drawing& stencil, bool inverted, const Drawing& content) {
    const unsigned bit = target_.stencilBits + 1;
    if (bit > kAllStencilBits) throw Error("stencils are nested too deeply");
    Target writing = target_;
    writing.writtenBit = bit;
    drawWith(writing, [&] {
        runGl([] { glClear(GL_STENCIL_BUFFER_BIT); });
        stencil();
    });

    Target clipped = target_;
    clipped.stencilBits |= bit;
    if (!inverted) clipped.stencilValue |= bit;
    drawWith(clipped, content);
}

void GlRenderer::drawInto(const Texture& canvas, const Drawing& content) {
    window_.makeCurrent();
    const TextureStore::Slot& slot = textures_.slotOf(canvas);
    if (slot.page == nullptr) return;
    batch_.flush();
    // A canvas ends its framebuffer with the drawing, so it is drawn at once, even within a field that waits.
    std::vector<std::function<void()>>* const deferred = std::exchange(deferred_, nullptr);
    auto keeper = batch_.setKeeper({});
    const auto keep = [&] {
        batch_.flush();
        batch_.setKeeper(std::move(keeper));
        deferred_ = deferred;
    };
    const CanvasFramebuffer framebuffer(slot.page->name, canvas.pixelSize());
    // With its top row first, as a picture is read, and where the driver can drawn the same way up as the window:
    // a shape drawn the other way up rounds some of its pixels' colours to the next level, and even a whole texel
    // where it is filtered halfway between two, which the picture of a layer shown one to one would then keep.
    try {
        drawWith({.framebuffer = framebuffer.name(),
                  .viewport = Rect::of(canvas.pixelSize()),
                  .density = canvas.density(),
                  .clip = Rect::of(canvas.size()),
                  .sight = Rect::of(canvas.size()),
                  .flipped = clipControl_ == nullptr,
                  .rowsAsWindow = clipControl_ != nullptr},
                 [&] {
                     clear(kTransparent);
                     cleared_ += areaOf(Rect::of(canvas.pixelSize()));
                     content();
                 });
        learnTexels(canvas, framebuffer.name());
    } catch (...) {
        keep();
        throw;
    }
    keep();
}

void GlRenderer::learnTexels(const Texture& canvas, unsigned framebuffer) {
    batch_.flush();
    const int width = rounded(canvas.pixelSize().width);
    const int height = rounded(canvas.pixelSize().height);
    std::vector<Color> texels(static_cast<std::size_t>(width) * height);
    const unsigned bound = boundFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
    TextureStore::learnTexels(canvas, texels);
}

Rect GlRenderer::scissorOf(const Target& target) {
    const auto& [framebuffer, viewport, density, clip, sight, stencilBits, stencilValue, writtenBit, flipped, window,
                 rowsAsWindow, depthTested] = target;
    const int left = rounded(clip.x * density);
    const int bottom = rounded(clip.y * density);
    const int top = rounded(clip.top() * density);
    const int x = rounded(viewport.x) + left;
    const int y = rounded(viewport.y) + (flipped || rowsAsWindow ? rounded(viewport.height) - top : bottom);
    return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(rounded(clip.right() * density) - left),
            static_cast<double>(top - bottom)};
}

void GlRenderer::aimAt(const Target& target) {
    batch_.flush();
    if (clipControl_ != nullptr && target.rowsAsWindow != target_.rowsAsWindow) {
        runGl([this, upper = target.rowsAsWindow] {
            clipControl_(upper ? GL_UPPER_LEFT_EXT : GL_LOWER_LEFT_EXT, GL_NEGATIVE_ONE_TO_ONE_EXT);
        });
    }
    target_ = target;
    batch_.project({target.viewport.width / target.density, target.viewport.height / target.density}, target.flipped);
    runGl([target] {
        // A canvas is read as pictures are, from its top row down.
        const auto& [framebuffer, viewport, density, clip, sight, stencilBits, stencilValue, writtenBit, flipped,
                     window, rowsAsWindow, depthTested] = target;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(rounded(viewport.x), rounded(viewport.y), rounded(viewport.width), rounded(viewport.height));
        const Rect scissor = scissorOf(target);
        glScissor(rounded(scissor.x), rounded(scissor.y), rounded(scissor.width), rounded(scissor.height));

        const bool writes = writtenBit != 0;
        (writes || stencilBits != 0 ? glEnable : glDisable)(GL_STENCIL_TEST);
        (depthTested ? glEnable : glDisable)(GL_DEPTH_TEST);
        glColorMask(!writes, !writes, !writes, !writes);
        glStencilMask(writtenBit);
        glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
        glStencilFunc(GL_EQUAL, static_cast<GLint>(stencilValue | writtenBit), stencilBits);
    });
}

void GlRenderer::runGl(std::function<void()> work) {
    if (deferred_ != nullptr) {
        deferred_->push_back(std::move(work));
    } else {
        work();
    }
}

/// The solid middles of a coarse field, found by where they lie: each a list of those over a square of the field,
/// the frontmost first.
class GlRenderer::MiddlesByPlace final {
public:
    MiddlesByPlace(std::span<const Solid> solids, const Rect& field, double density)
        : solids_(solids), field_(field), margin_(kSnapping / density) {
        across_ = std::max(1, static_cast<int>(std::ceil(field.width / kSide)));
        const int up = std::max(1, static_cast<int>(std::ceil(field.height / kSide)));
        squares_.resize(static_cast<std::size_t>(across_) * up);
        for (std::size_t index = 0; index < solids.size(); ++index) {
            const Rect bounds = boundsOf(std::span(solids[index].corners.begin(), solids[index].count));
            const auto [left, bottom] = squareAt(bounds.x, bounds.y);
            const auto [right, top] = squareAt(bounds.right(), bounds.top());
            for (int y = bottom; y <= top; ++y) {
                for (int x = left; x <= right; ++x) squares_[y * across_ + x].push_back(index);
            }
        }
        for (auto& square : squares_) {
            std::ranges::sort(square, {}, [&](std::size_t index) { return solids[index].depth; });
        }
    }

    /// Leaves out of a call of the field the triangles that middles in front of them hide: a software rasteriser
    /// would go over each of their pixels only to find it hidden. Answers whether any are left.
    bool leaveOutHidden(Batch::Call& call) const;

private:
    /// Of a square, in design pixels.
    static constexpr double kSide = 32;

    /// Whether a triangle, at a depth, lies wholly within a middle in front of it, which hides every pixel of it.
    bool hides(std::span<const Vertex, 3> corners, float depth) const {
        const auto [x, y] = squareAt(corners[0].x, corners[0].y);
        for (const std::size_t index : squares_[y * across_ + x]) {
            const Solid& solid = solids_[index];
            if (!(solid.depth < depth)) return false;
            if (holds(std::span(solid.corners.begin(), solid.count), corners)) return true;
        }
        return false;
    }

    /// How far inside a middle's edges, in pixels, a triangle must keep, for the rasteriser's rounding of corners.
    static constexpr double kSnapping = 1.0 / 64;

    std::pair<int, int> squareAt(double x, double y) const {
        const auto along = [](double offset, int count) {
            return std::clamp(static_cast<int>(std::floor(offset / kSide)), 0, count - 1);
        };
        return {along(x - field_.x, across_), along(y - field_.y, static_cast<int>(squares_.size()) / across_)};
    }

    /// Whether a convex polygon holds each corner of a triangle, within its edges by the margin.
    bool holds(std::span<const Vertex> polygon, std::span<const Vertex, 3> corners) const {
        double area = 0;
        for (std::size_t index = 0; index < polygon.size(); ++index) {
            const Vertex& from = polygon[index];
            const Vertex& to = polygon[(index + 1) % polygon.size()];
            area += double{from.x} * to.y - double{to.x} * from.y;
        }
        const double turn = area > 0 ? 1 : -1;
        for (std::size_t index = 0; index < polygon.size(); ++index) {
            const Vertex& from = polygon[index];
            const Vertex& to = polygon[(index + 1) % polygon.size()];
            const Vec2 edge{double{to.x} - from.x, double{to.y} - from.y};
            const double least = margin_ * edge.length();
            for (const Vertex& corner : corners) {
                const double inside =
                    turn * (edge.x * (double{corner.y} - from.y) - edge.y * (double{corner.x} - from.x));
                if (!(inside > least)) return false;
            }
        }
        return true;
    }

    std::span<const Solid> solids_;
    Rect field_;
    double margin_;
    int across_ = 1;
    std::vector<std::vector<std::size_t>> squares_;
};

bool GlRenderer::MiddlesByPlace::leaveOutHidden(Batch::Call& call) const {
    std::size_t kept = 0;
    for (std::size_t first = 0; first + 2 < call.indices.size(); first += 3) {
        const std::array corners{call.vertices[call.indices[first]], call.vertices[call.indices[first + 1]],
                                 call.vertices[call.indices[first + 2]]};
        const float depth = std::max({call.depths[call.indices[first]], call.depths[call.indices[first + 1]],
                                      call.depths[call.indices[first + 2]]});
        if (hides(corners, depth)) continue;
        std::copy_n(call.indices.begin() + static_cast<std::ptrdiff_t>(first), 3,
                    call.indices.begin() + static_cast<std::ptrdiff_t>(kept));
        kept += 3;
    }
    call.indices.resize(kept);
    return kept > 0;
}

void GlRenderer::drawHidingWhatIsHidden(const Target& field, const Drawing& content) {
    // The field's shapes and all that they ask of GL wait until the solid middles of all of them are known.
    std::vector<std::function<void()>> deferred;
    std::optional<MiddlesByPlace> middles;
    fieldClip_ = field.clip;
    drawnBehind_ = {};
    solids_.clear();
    fieldShapes_ = 0;
    deferred_ = &deferred;
    batch_.setKeeper([&](Batch::Call&& call) {
        deferred.emplace_back([this, &middles, kept = std::move(call)]() mutable {
            if (middles->leaveOutHidden(kept)) batch_.issue(kept);
        });
    });
    const auto stopDeferring = [&] {
        batch_.flush();
        batch_.setKeeper({});
        deferred_ = nullptr;
    };
    try {
        drawWith(field, content);
    } catch (...) {
        stopDeferring();
        throw;
    }
    stopDeferring();
    // From the front back, each middle is kept where none in front of it is, and so the field's shapes are drawn
    // only where no middle in front of them hides them.
    drawWith(field, [&] {
        // The stencil is cleared with the depths: a software rasteriser clears both at once as quickly as either,
        // and the depths alone more slowly, around the stencil that they share their bytes with. What the stencil
        // held does not matter, since each stencil clears its bit before it is drawn.
        glDepthMask(GL_TRUE);
        glStencilMask(kAllStencilBits);
        glClearDepthf(1);
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glStencilMask(0);
        glDepthFunc(GL_LESS);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        for (const Solid& solid : std::views::reverse(solids_)) {
            const std::span corners(solid.corners.begin(), solid.count);
            depths_ += areaOf(corners) * field.density * field.density;
            batch_.add(corners, {Batch::Shader::Flat, 0, false}, solid.depth);
        }
        batch_.flush();
        glDepthMask(GL_FALSE);
        glDepthFunc(GL_LEQUAL);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    });
    middles.emplace(solids_, field.clip, field.density);
    for (const auto& work : deferred) work();
}

void GlRenderer::clearLater(Color color, bool whole) {
    const unsigned framebuffer = boundFramebuffer();
    clearWaiting(framebuffer);
    const std::array<GLint, 4> viewport = boxOf(GL_VIEWPORT);
    const std::array<GLint, 4> scissor = boxOf(GL_SCISSOR_BOX);
    if (scissor != viewport && framebuffer != 0) {
        cleared_ += static_cast<double>(scissor[2]) * scissor[3];
        return clear(color, false);
    }
    waitingClears_.push_back({framebuffer, scissor, color, whole && scissor == viewport});
}

void GlRenderer::clearAround(Color color, Size surface) {
    const std::array<GLint, 4> viewport = boxOf(GL_VIEWPORT);
    const std::array<GLint, 4> scissor = boxOf(GL_SCISSOR_BOX);
    glEnable(GL_SCISSOR_TEST);
    if (scissor != viewport) {
        cleared_ += areaOf(Rect::of(surface));
        return clear(color);
    }
    const auto [x, y, width, height] = viewport;
    const int surfaceWidth = rounded(surface.width);
    const int surfaceHeight = rounded(surface.height);
    const std::array<std::array<int, 4>, 4> margins{{
        {0, 0, x, surfaceHeight},
        {x + width, 0, surfaceWidth - x - width, surfaceHeight},
        {x, 0, width, y},
        {x, y + height, width, surfaceHeight - y - height},
    }};
    for (const auto& [left, bottom, across, up] : margins) {
        if (across <= 0 || up <= 0) continue;
        glScissor(left, bottom, across, up);
        clear(color, false);
        cleared_ += static_cast<double>(across) * up;
    }
    glScissor(x, y, width, height);
    clearLater(color, true);
}

void GlRenderer::settleClear(const Batch::Call& call) {
    if (waitingClears_.empty()) return;
    const unsigned framebuffer = boundFramebuffer();
    const std::array<GLboolean, 4> written = writtenChannels();
    const std::array<GLint, 4> viewport = boxOf(GL_VIEWPORT);
    // A shape that is written without blending or a stencil leaves nothing of what it covers. Within a field that
    // leaves out what solid middles hide, the shapes that those middles belong to write every pixel that it leaves
    // so, whatever lay under them.
    const bool covers = !call.material.blends && call.material.shader != Batch::Shader::Stencil &&
                        glIsEnabled(GL_STENCIL_TEST) == GL_FALSE &&
                        std::ranges::all_of(written, [](GLboolean channel) { return channel == GL_TRUE; }) &&
                        coversViewport(call, viewport[2], viewport[3]);
    // What draws no colour, as the middles that hide others, neither needs a clear nor makes it needless.
    const bool writes = std::ranges::any_of(written, [](GLboolean channel) { return channel == GL_TRUE; });
    const auto drawnInto = [&](const WaitingClear& waiting) { return waiting.framebuffer == framebuffer; };
    // Within the viewport, a part of the window waits for its clear as the whole does.
    const std::array<GLint, 4> scissor = boxOf(GL_SCISSOR_BOX);
    const auto holds = [&](const std::array<GLint, 4>& box) {
        return box[0] >= scissor[0] && box[1] >= scissor[1] && box[0] + box[2] <= scissor[0] + scissor[2] &&
               box[1] + box[3] <= scissor[1] + scissor[3];
    };
    std::erase_if(waitingClears_, [&](const WaitingClear& waiting) {
        return drawnInto(waiting) && writes && covers && holds(waiting.box);
    });
    // The call may read any framebuffer but the window's.
    for (const WaitingClear& waiting : std::vector(waitingClears_)) {
        if (drawnInto(waiting) ? writes : waiting.framebuffer != 0) clearWaiting(waiting.framebuffer);
    }
}

void GlRenderer::clearWaiting(std::optional<unsigned> framebuffer) {
    const auto chosen = [&](const WaitingClear& waiting) {
        return !framebuffer || waiting.framebuffer == *framebuffer;
    };
    if (std::ranges::none_of(waitingClears_, chosen)) return;
    const unsigned bound = boundFramebuffer();
    const std::array<GLint, 4> scissor = boxOf(GL_SCISSOR_BOX);
    const std::array<GLboolean, 4> written = writtenChannels();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    for (const WaitingClear& waiting : waitingClears_) {
        if (!chosen(waiting)) continue;
        glBindFramebuffer(GL_FRAMEBUFFER, waiting.framebuffer);
        const auto& [x, y, width, height] = waiting.box;
        glScissor(x, y, width, height);
        clear(waiting.color, waiting.whole);
        cleared_ += static_cast<double>(width) * height;
    }
    std::erase_if(waitingClears_, chosen);
    glColorMask(written[0], written[1], written[2], written[3]);
    glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
}

void GlRenderer::drawWith(const Target& target, const Drawing& content) {
    const Target outer = target_;
    aimAt(target);
    try {
        content();
    } catch (...) {
        aimAt(outer);
        throw;
    }
    aimAt(outer);
}

void GlRenderer::drawShape(std::span<const Vertex> corners, const Paint& paint, bool partOfLarge) {
    const std::size_t fieldIndex = countInField();
    const bool clear = std::ranges::all_of(corners, [](const Vertex& corner) { return corner.color.a == 0; });
    if (clear || !(areaOf(overlapOf(boundsOf(corners), target_.clip)) > 0)) return;
    // What shows in the whole frame, so that a part draws the shape as the whole frame does.
    const double visibleArea = areaOf(overlapOf(boundsOf(corners), target_.sight));
    const TextureStore::Slot* slot = nullptr;
    if (const Texture* texture = paint.texture) {
        texture->shrinks = texture->shrinks || isShrunk(corners, *texture, target_.density);
        // A canvas is drawn into only once.
        if (target_.framebuffer == 0 && !textures_.hasTimeFor(*texture)) return;
        slot = &textures_.slotOf(*texture);
    }
    if (slot != nullptr && slot->page == nullptr) return;

    const bool isStencil = target_.writtenBit != 0;
    const bool large = (visibleArea >= kLargeArea || partOfLarge) && !isStencil;
    Octagon storage;
    std::span placed(storage.begin(), std::ranges::copy(corners, storage.begin()).out);
    bool opaque = slot == nullptr || slot->opaque;
    for (Vertex& corner : placed) {
        if (!isStencil) corner.color = premultiplied(corner.color, paint);
        opaque = opaque && corner.color.a == 255;
    }

    const Batch::Material material = materialOf(placed, slot, paint, large, opaque);
    const std::uint32_t levels = slot != nullptr && placed.size() == 4
                                     ? addCut(placed, *slot, material, large)
                                     : addShape(placed, material, slot != nullptr ? slot->page.get() : nullptr);
    noteSolid(placed, slot, fieldIndex, levels);
    if (fieldIndex < kMostDepths) drawnBehind_ = unionOf(drawnBehind_, overlapOf(boundsOf(placed), target_.clip));
}

Batch::Material GlRenderer::materialOf(std::span<Vertex> corners, const TextureStore::Slot* slot, const Paint& paint,
                                       bool large, bool opaque) {
    Batch::Material material = slot != nullptr ? placePicture(corners, *slot) : placeFill(corners, large);
    if (paint.grey && slot != nullptr) material.shader = Batch::Shader::Grey;
    if (target_.writtenBit != 0) material.shader = Batch::Shader::Stencil;
    material.nearest = slot != nullptr && readsNearest(corners, *slot, *paint.texture, large);
    material.blends = !((opaque || showsOnlySolid(corners, slot)) && large);
    return material;
}

bool GlRenderer::readsNearest(std::span<const Vertex> quad, const TextureStore::Slot& slot, const Texture& texture,
                              bool large) const {
    // As the picture of a flat or a steady layer is drawn, which may be small: a canvas has a page of its own.
    const bool canvas = !slot.page->packer && texture.path().empty();
    return (large || canvas) && quad.size() == 4 && fallsOnTexels(quad, *slot.page);
}

bool GlRenderer::fallsOnTexels(std::span<const Vertex> quad, const TextureStore::Page& page) const {
    if (!isStretched(quad)) return false;
    const Vertex& origin = quad[0];
    const Vertex& across = quad[1];
    const Vertex& up = quad[3];
    const double density = target_.density;
    constexpr double kTolerance = 1e-3;
    const auto whole = [](double value) { return std::abs(value - std::round(value)) < kTolerance; };
    const auto alike = [](double one, double other) { return std::abs(one - other) < kTolerance; };
    return origin.y == across.y && origin.x == up.x && whole(origin.x * density) && whole(origin.y * density) &&
           whole(origin.u * page.width) && whole(origin.v * page.height) &&
           alike(std::abs(across.u - origin.u) * page.width, std::abs(across.x - origin.x) * density) &&
           alike(std::abs(up.v - origin.v) * page.height, std::abs(up.y - origin.y) * density);
}

bool GlRenderer::showsOnlySolid(std::span<const Vertex> quad, const TextureStore::Slot* picture) const {
    if (picture == nullptr) return false;
    const TextureStore::Slot& slot = *picture;
    const auto& [solidLeft, solidTop, solidRight, solidBottom] = slot.page->solidCore;
    if (solidLeft >= solidRight || quad.size() != 4 || !fallsOnTexels(quad, *slot.page)) return false;
    if (std::ranges::any_of(quad, [](const Vertex& corner) { return corner.color.a != 255; })) return false;
    // The texels under the centres of the pixels that show, which are all that a quad falling on them reads.
    const Vertex& origin = quad[0];
    const Vertex& across = quad[1];
    const Vertex& up = quad[3];
    const Rect shown = overlapOf(boundsOf(quad), target_.sight);
    const auto texelAcross = [&](double x) {
        return (origin.u + (x - origin.x) / (across.x - origin.x) * (across.u - origin.u)) * slot.page->width;
    };
    const auto texelUp = [&](double y) {
        return (origin.v + (y - origin.y) / (up.y - origin.y) * (up.v - origin.v)) * slot.page->height;
    };
    // The lists make copies, which a pair of references to these temporaries would not.
    const auto [left, right] = std::minmax({texelAcross(shown.x), texelAcross(shown.right())});
    const auto [top, bottom] = std::minmax({texelUp(shown.y), texelUp(shown.top())});
    constexpr double kTolerance = 1e-3;
    return solidLeft <= std::floor(left + kTolerance) && solidTop <= std::floor(top + kTolerance) &&
           std::ceil(right - kTolerance) <= solidRight && std::ceil(bottom - kTolerance) <= solidBottom;
}

std::uint32_t GlRenderer::addCut(std::span<const Vertex> quad, const TextureStore::Slot& slot,
                                 const Batch::Material& material, bool large) {
    Octagon octagon;
    const TextureStore::Page* page = slot.page.get();
    if (const std::size_t count = outline(quad, slot, octagon); count > 0) {
        return addShape({octagon.begin(), count}, material, page);
    }
    if (const auto frame = large ? frameAroundHole(quad, slot) : std::nullopt) {
        std::uint32_t levels = 0;
        for (const Quad& strip : *frame) levels |= addShape(strip, material, page);
        return levels;
    }
    return addShape(quad, material, page);
}

std::size_t GlRenderer::countInField() {
    // Every shape of a field counts, drawn or not, so that each has its depth.
    const std::size_t index = target_.depthTested ? fieldShapes_++ : kMostDepths;
    depth_ = target_.writtenBit == 0 ? depthOfShape(index) : 0;
    return index;
}

std::uint32_t GlRenderer::addShape(std::span<const Vertex> corners, const Batch::Material& material,
                                   const TextureStore::Page* page) {
    // A triangle covers half of its bounds when two of its sides are upright, as a mesh's are.
    const double share = corners.size() == 3 ? 0.5 : 1;
    filled_ += share * areaOf(overlapOf(boundsOf(corners), target_.clip)) * target_.density * target_.density;
    if (page == nullptr || page->levels.empty()) {
        batch_.add(corners, material, depth_);
        return 1;
    }
    // A shape is drawn as a fan of triangles, each of which reads the size that it would read of mipmaps.
    const Size texels{static_cast<double>(page->width), static_cast<double>(page->height)};
    const std::size_t smallest = page->levels.size() - 1;
    const auto levelFrom = [&](std::size_t last) {
        return levelOf(std::array{corners[0], corners[last - 1], corners[last]}, target_.density, texels, smallest);
    };
    const auto add = [&](std::span<const Vertex> shape, std::size_t level) {
        const Rect& place = page->levels[level];
        Octagon read{};
        for (std::size_t index = 0; index < shape.size(); ++index) {
            read[index] = shape[index];
            read[index].u = static_cast<float>(place.x + shape[index].u * place.width);
            read[index].v = static_cast<float>(place.y + shape[index].v * place.height);
        }
        batch_.add({read.begin(), shape.size()}, material, depth_);
    };
    const std::size_t first = levelFrom(2);
    bool alike = true;
    for (std::size_t last = 3; last < corners.size() && alike; ++last) alike = levelFrom(last) == first;
    if (alike) {
        add(corners, first);
        return 1U << first;
    }
    std::uint32_t levels = 0;
    for (std::size_t last = 2; last < corners.size(); ++last) {
        const std::size_t level = levelFrom(last);
        add(std::array{corners[0], corners[last - 1], corners[last]}, level);
        levels |= 1U << level;
    }
    return levels;
}

void GlRenderer::noteSolid(std::span<const Vertex> corners, const TextureStore::Slot* slot, std::size_t index,
                           std::uint32_t levels) {
    // Only what is drawn without a stencil, and lets nothing through at its corners, may hide others.
    if (index >= kMostDepths || target_.writtenBit != 0 || target_.stencilBits != 0) return;
    if (!std::ranges::all_of(corners, [](const Vertex& corner) { return corner.color.a == 255; })) return;
    const auto keep = [&](std::span<const Vertex> shape) {
        Solid solid{.depth = depthOfSolid(index)};
        solid.count = std::ranges::copy(shape, solid.corners.begin()).out - solid.corners.begin();
        // The middles are drawn within the field's own clip, so one within a narrower clip must lie inside it.
        const Rect bounds = boundsOf(shape);
        // Where no shape lies behind a middle, as behind the ground, it would be written for nothing.
        if (!(areaOf(overlapOf(bounds, drawnBehind_)) > 0)) return;
        if (target_.clip == fieldClip_ || overlapOf(bounds, target_.clip) == bounds) solids_.push_back(solid);
    };
    // A fill hides all that it covers, which its own corners tell alike.
    if (slot == nullptr) return keep(corners);
    if (corners.size() != 4 || !isStretched(corners)) return;
    const Vertex& origin = corners[0];
    const Vertex& across = corners[1];
    const Vertex& up = corners[3];
    const Rect shown{std::min(origin.u, across.u), std::min(origin.v, up.v), std::abs(across.u - origin.u),
                     std::abs(up.v - origin.v)};
    const double acrossPixels = Vec2{across.x - origin.x, across.y - origin.y}.length() * target_.density;
    const double upPixels = Vec2{up.x - origin.x, up.y - origin.y}.length() * target_.density;
    if (!(acrossPixels > 0) || !(upPixels > 0)) return;
    const int width = slot->page->width;
    const int height = slot->page->height;
    const double perPixel = std::max(shown.width * width / acrossPixels, shown.height * height / upPixels);
    for (const auto& solid : TextureStore::solidPartsOf(*slot, shown)) {
        const auto middle = middleOf(solid, corners, {width, height}, levels, perPixel);
        if (!middle) continue;
        const auto [acrossFrom, acrossTo, upFrom, upTo] = *middle;
        keep(Quad{pointOf(corners, acrossFrom, upFrom), pointOf(corners, acrossTo, upFrom),
                  pointOf(corners, acrossTo, upTo), pointOf(corners, acrossFrom, upTo)});
    }
}

std::size_t GlRenderer::outline(std::span<const Vertex> quad, const TextureStore::Slot& slot, Octagon& out) const {
    // Copies, since `out` may hold the quad.
    const Vertex origin = quad[0];
    const Vertex across = quad[1];
    const Vertex up = quad[3];
    if (!isStretched(quad)) return 0;
    const Vec2 alongAcross{across.x - origin.x, across.y - origin.y};
    const Vec2 alongUp{up.x - origin.x, up.y - origin.y};
    const double acrossPixels = alongAcross.length() * target_.density;
    const double upPixels = alongUp.length() * target_.density;
    if (!(acrossPixels > 0) || !(upPixels > 0)) return 0;

    const Rect shown{std::min(origin.u, across.u), std::min(origin.v, up.v), std::abs(across.u - origin.u),
                     std::abs(up.v - origin.v)};
    const std::optional<TextureStore::Outline> showing = TextureStore::outlineOf(slot, shown);
    if (!showing) return 0;
    const TextureStore::Page& page = *slot.page;
    const double width = page.width;
    const double height = page.height;
    const Rect texels{shown.x * width, shown.y * height, shown.width * width, shown.height * height};
    const double perPixel = std::max(texels.width / acrossPixels, texels.height / upPixels);
    // The rasteriser reads only the size of the picture that each triangle asks for, the picture itself unless it
    // has smaller ones. The octagon's triangles are others than the quad's, and where rounding has one of them ask
    // for a smaller size, the octagon is made again to hold what that reads.
    const auto levelRead = [&](std::span<const Vertex> shape) {
        if (page.levels.empty()) return std::size_t{0};
        const Size size{width, height};
        std::size_t level = 0;
        for (std::size_t last = 2; last < shape.size(); ++last) {
            level = std::max(level, levelOf(std::array{shape[0], shape[last - 1], shape[last]}, target_.density, size,
                                            page.levels.size() - 1));
        }
        return level;
    };
    for (std::size_t level = levelRead(quad), tries = 0; tries < 2; ++tries) {
        const std::optional<Polygon> polygon = octagonAround(*showing, texels, reachOf(level, perPixel));
        if (!polygon) return 0;
        for (std::size_t index = 0; index < polygon->count; ++index) {
            const double u = polygon->points[index].x / width;
            const double v = polygon->points[index].y / height;
            const double s = (u - origin.u) / (across.u - origin.u);
            const double t = (v - origin.v) / (up.v - origin.v);
            const Vec2 point = Vec2{origin.x, origin.y} + alongAcross * s + alongUp * t;
            out[index] = {static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(u),
                          static_cast<float>(v), origin.color};
        }
        const std::size_t read = levelRead({out.begin(), polygon->count});
        if (read <= level) return polygon->count;
        level = read;
    }
    return 0;
}

std::optional<std::array<Quad, 4>> GlRenderer::frameAroundHole(std::span<const Vertex> quad,
                                                               const TextureStore::Slot& slot) const {
    const std::optional<std::array<int, 4>> hole = TextureStore::holeOf(slot);
    if (!hole || !isStretched(quad)) return std::nullopt;
    const Vertex& origin = quad[0];
    const double width = slot.page->width;
    const double height = slot.page->height;
    const double acrossPixels = Vec2{quad[1].x - origin.x, quad[1].y - origin.y}.length() * target_.density;
    const double upPixels = Vec2{quad[3].x - origin.x, quad[3].y - origin.y}.length() * target_.density;
    if (!(acrossPixels > 0) || !(upPixels > 0)) return std::nullopt;
    const double texelsAcross = std::abs(quad[1].u - origin.u) * width;
    const double texelsUp = std::abs(quad[3].v - origin.v) * height;
    // Filtering reads the texels around a point, and a smaller mipmap reads further: within the margin a pixel
    // reads nothing but clear texels, and so adds nothing to what lies under it.
    const double margin = 4 * std::max({1.0, texelsAcross / acrossPixels, texelsUp / upPixels}) + 1;
    const auto [left, top, right, bottom] = *hole;
    // The lists make copies, which a pair of references to these temporaries would not.
    const auto [acrossLeast, acrossMost] = std::minmax(
        {shareOf(left + margin, width, origin.u, quad[1].u), shareOf(right - margin, width, origin.u, quad[1].u)});
    const auto [upLeast, upMost] = std::minmax(
        {shareOf(top + margin, height, origin.v, quad[3].v), shareOf(bottom - margin, height, origin.v, quad[3].v)});
    const double acrossFrom = std::max(acrossLeast, 0.0);
    const double acrossTo = std::min(acrossMost, 1.0);
    const double upFrom = std::max(upLeast, 0.0);
    const double upTo = std::min(upMost, 1.0);
    // Only worth the extra corners where it saves a good share of the pixels.
    constexpr double kWorthwhile = 0.15;
    if (!(acrossFrom < acrossTo) || !(upFrom < upTo) || (acrossTo - acrossFrom) * (upTo - upFrom) < kWorthwhile) {
        return std::nullopt;
    }
    const auto strip = [&](double fromAcross, double fromUp, double toAcross, double toUp) {
        return Quad{pointOf(quad, fromAcross, fromUp), pointOf(quad, toAcross, fromUp), pointOf(quad, toAcross, toUp),
                    pointOf(quad, fromAcross, toUp)};
    };
    return std::array{strip(0, 0, 1, upFrom), strip(0, upTo, 1, 1), strip(0, upFrom, acrossFrom, upTo),
                      strip(acrossTo, upFrom, 1, upTo)};
}

Batch::Material GlRenderer::placeFill(std::span<Vertex> corners, bool large) {
    if (large) return {Batch::Shader::Flat};
    for (Vertex& corner : corners) corner.u = corner.v = TextureStore::kWhitePoint;
    if (lastAtlasPage_ == 0) lastAtlasPage_ = textures_.anyAtlasPage().name;
    return {Batch::Shader::Picture, lastAtlasPage_};
}

Batch::Material GlRenderer::placePicture(std::span<Vertex> corners, const TextureStore::Slot& slot) {
    const TextureStore::Page& page = *slot.page;
    if (page.packer) lastAtlasPage_ = page.name;
    for (Vertex& corner : corners) {
        corner.u = static_cast<float>(slot.area.x + corner.u * slot.area.width);
        corner.v = static_cast<float>(slot.area.y + corner.v * slot.area.height);
    }
    return {Batch::Shader::Picture, page.name};
}

}  // namespace mg
