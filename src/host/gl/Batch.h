#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "engine/platform/Renderer.h"

namespace mg {

/// Gathers shapes that are drawn alike and hands them to GL in one call. Colours are premultiplied by their alpha
/// throughout, so light is simply a colour with no alpha, and shares a batch with ordinary pictures.
class Batch final {
public:
    enum class Shader { Picture, Flat, Grey, Stencil };
    struct Material {
        Shader shader = Shader::Picture;
        unsigned texture = 0;
        bool blends = true;
        /// Reads the nearest texel, which is what filtering gives where texels fall on pixels one to one, for less.
        bool nearest = false;

        bool operator==(const Material&) const = default;
    };

    /// The shapes of one draw call, with what they are drawn with.
    struct Call {
        Material material;
        std::array<float, 4> projection{};
        std::vector<Vertex> vertices;
        std::vector<float> depths;
        std::vector<std::uint16_t> indices;
    };

    /// One for each shader, and one more for a picture that is not tinted.
    static constexpr std::size_t kPrograms = 5;

    /// Needs a current context, and its programs end with that.
    Batch();

    /// Maps the points of a rectangle at the origin onto the viewport; `flipped` puts the top into its first row.
    void project(Size visible, bool flipped);

    /// Adds a triangle or a quad, or a polygon of more corners that is convex. Its depth, from 0 at the front to 1
    /// at the back, tells only where a depth test is in force.
    void add(std::span<const Vertex> corners, const Material& material, float depth = 0);
    void flush();
    /// While set, a flush hands its call to `keep` rather than to GL, to be drawn later by `issue`. Answers the one
    /// that was set before.
    std::function<void(Call&&)> setKeeper(std::function<void(Call&&)> keep) {
        return std::exchange(keep_, std::move(keep));
    }
    void issue(const Call& call);
    /// Runs before each call that draws, with the call, for work that must reach GL first.
    void setBeforeDraw(std::function<void(const Call&)> beforeDraw) { beforeDraw_ = std::move(beforeDraw); }

    const Material& material() const { return material_; }
    /// The draw calls so far.
    int callCount() const { return callCount_; }

private:
    struct Program {
        unsigned name = 0;
        int projection = 0;
    };

    std::array<Program, kPrograms> programs_;
    std::array<float, 4> projection_{};
    Material material_;
    std::vector<Vertex> vertices_;
    std::vector<float> depths_;
    std::vector<std::uint16_t> indices_;
    std::function<void(Call&&)> keep_;
    int callCount_ = 0;
    std::function<void(const Call&)> beforeDraw_;
};

}  // namespace mg
