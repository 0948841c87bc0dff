/*
 * Gathers convex shapes into one indexed triangle list for as long as their material stays the
 * same, and draws the list with a single GL call. `add` appends corners, depths and indices;
 * `flush` packs them with the current projection into a Call, which goes either to the keeper or
 * straight to `issue`, where the drawing happens. A Call carries its own material and projection,
 * so a kept one can be issued after both have changed. Other GL state, such as the bound
 * framebuffer or the scissor, is read when a Call is issued, so a caller must flush before
 * changing it.
 */
#include "host/gl/Batch.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <limits>

#include "engine/base/Error.h"

namespace mg {
namespace {

// These are the attribute slots that every program is linked with, so the arrays enabled once in
// the constructor serve whichever program is in use.
enum Attribute : GLuint { kPosition, kTexturePoint, kColor, kDepth };

// The depth of 0 to 1 is stretched to GL's clip range of -1 to 1, so 0.25 becomes -0.5.
constexpr const char* kVertexShader = R"(
    uniform vec4 projection;
    attribute vec2 position;
    attribute vec2 texturePoint;
    attribute vec4 color;
    attribute float depth;
    varying vec2 point;
    varying vec4 tint;
    void main() {
        gl_Position = vec4(position * projection.xy + projection.zw, 2.0 * depth - 1.0, 1.0);
        point = texturePoint;
        tint = color;
    })";

// A bias towards the larger mipmap would be a little sharper, but makes a busy frame a tenth dearer in software.
constexpr const char* kFragmentPrelude = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 point;
    varying vec4 tint;
    vec4 texel() { return texture2D(picture, point); }
)";

/// In the order of Batch::Shader, and last that of a picture whose every corner is white: a software rasteriser
/// fills it for less than one tinted by white, which shows the same, since it neither multiplies each texel nor
/// carries a colour from the corners across each triangle.
constexpr std::array kFragmentShaders{
    "void main() { gl_FragColor = texel() * tint; }",
    "void main() { gl_FragColor = tint; }",
    "void main() { vec4 c = texel(); gl_FragColor = vec4(vec3(min(0.4 * (c.r + c.g + c.b), c.a)), c.a) * tint; }",
    "void main() { if (texel().a * tint.a <= 0.0) discard; gl_FragColor = tint; }",
    "void main() { gl_FragColor = texel(); }",
};
constexpr std::size_t kUntinted = kFragmentShaders.size() - 1;
static_assert(kFragmentShaders.size() == Batch::kPrograms);

// One tinted corner anywhere in the call keeps all of it on the tinting program.
std::size_t programOf(const Batch::Call& call) {
    const bool untinted =
        call.material.shader == Batch::Shader::Picture &&
        std::ranges::all_of(call.vertices, [](const Vertex& corner) { return corner.color == kWhite; });
    return untinted ? kUntinted : static_cast<std::size_t>(call.material.shader);
}

void attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: GL keeps it while it is attached, so it goes with the
    // program.
    glDeleteShader(shader);
}

GLuint link(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, kVertexShader);
    attach(program, GL_FRAGMENT_SHADER, std::string(kFragmentPrelude) + fragmentShader);
    // Bound locations take effect at the next link, so these must come before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexturePoint, "texturePoint");
    glBindAttribLocation(program, kColor, "color");
    glBindAttribLocation(program, kDepth, "depth");
    glLinkProgram(program);
    // A shader that did not compile makes the link fail too, so this one check catches both.
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return program;
    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    throw Error(std::string("the graphics driver rejects a shader: ") + reason.data());
}

}  // namespace

Batch::Batch() {
    for (std::size_t shader = 0; shader < programs_.size(); ++shader) {
        const GLuint name = link(kFragmentShaders[shader]);
        programs_[shader] = {name, glGetUniformLocation(name, "projection")};
    }
    for (const GLuint attribute : {kPosition, kTexturePoint, kColor, kDepth}) glEnableVertexAttribArray(attribute);
    // The source is added whole, since it is already multiplied by its alpha: 0.5 at alpha 0.5
    // over 0.8 gives 0.5 + 0.8 * 0.5 = 0.9.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void Batch::project(Size visible, bool flipped) {
    // The shapes gathered so far were placed for the old projection, which `flush` copies into
    // their call.
    flush();
    const float up = flipped ? -1 : 1;
    // With a width of 800, x = 0 lands on -1, 400 on 0 and 800 on 1. Flipped, both the scale and
    // the shift of y change sign, so y = 0 lands on 1 rather than -1.
    projection_ = {static_cast<float>(2 / visible.width), static_cast<float>(2 * up / visible.height), -1, -up};
}

void Batch::add(std::span<const Vertex> corners, const Material& material, float depth) {
    // Indices have 16 bits, so a shape that would take the list past 65535 corners starts a new
    // one. Depth is kept for each corner and does not split a batch.
    if (material != material_ || vertices_.size() + corners.size() > std::numeric_limits<std::uint16_t>::max()) flush();
    material_ = material;
    const std::size_t first = vertices_.size();
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    depths_.insert(depths_.end(), corners.size(), depth);
    // A fan around the first corner: a quad that starts at 4 gives 4, 5, 6 and 4, 6, 7.
    // `coversViewport` in the renderer looks for this very order, so it must change along with it.
    for (std::size_t corner = first + 2; corner < vertices_.size(); ++corner) {
        for (const std::size_t index : {first, corner - 1, corner})
            indices_.push_back(static_cast<std::uint16_t>(index));
    }
}

void Batch::flush() {
    if (indices_.empty()) return;
    Call call{material_, projection_, std::move(vertices_), std::move(depths_), std::move(indices_)};
    // A vector that was moved from holds nothing certain, so each is emptied before the keeper or
    // the draw hook runs.
    vertices_.clear();
    depths_.clear();
    indices_.clear();
    if (keep_) return keep_(std::move(call));
    issue(call);
    // Taken back, so that their room is used again.
    vertices_ = std::move(call.vertices);
    depths_ = std::move(call.depths);
    indices_ = std::move(call.indices);
    vertices_.clear();
    depths_.clear();
    indices_.clear();
}

void Batch::issue(const Call& call) {
    // Comes before any binding here, since the hook makes GL calls of its own that may change what
    // is bound.
    if (beforeDraw_) beforeDraw_(call);
    const Program& program = programs_[programOf(call)];
    glUseProgram(program.name);
    glUniform4fv(program.projection, 1, call.projection.data());
    glBindTexture(GL_TEXTURE_2D, call.material.texture);
    // The filter belongs to the texture, which other shapes draw filtered.
    GLint shrinkFilter = GL_LINEAR;
    GLint growFilter = GL_LINEAR;
    if (call.material.nearest) {
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &shrinkFilter);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &growFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    (call.material.blends ? glEnable : glDisable)(GL_BLEND);
    // These point into the call's own memory, which GL reads during glDrawElements, so the call
    // must outlive the draw and have at least one corner. `flush` sees to the latter by making no
    // call without indices.
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &call.vertices[0].x);
    glVertexAttribPointer(kTexturePoint, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &call.vertices[0].u);
    // Normalised, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &call.vertices[0].color);
    glVertexAttribPointer(kDepth, 1, GL_FLOAT, GL_FALSE, sizeof(float), call.depths.data());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indices.size()), GL_UNSIGNED_SHORT, call.indices.data());
    if (call.material.nearest) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinkFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, growFilter);
    }
    // Counts calls as they are issued, so a kept call counts only once it is drawn.
    ++callCount_;
}

}  // namespace mg
