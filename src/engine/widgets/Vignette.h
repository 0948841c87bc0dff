#pragma once

#include "engine/widgets/Widget.h"

namespace mg {

/// A dark rim that fades to nothing towards the middle, as a lamp's fall-off, over a scene that fills its size. It
/// is clear within 0.45 of the way from the middle to an edge, and darkens from there in an S-curve towards the
/// full colour, which it would reach beyond the corners. It is drawn as a mesh of triangles whose corners carry
/// the shade, fine enough that it differs from the curve by about a level: a software rasteriser fills that as
/// flat colour, where a picture stretched over a full screen would cost a filtered read for every pixel, and the
/// clear middle is not filled at all.
class Vignette final : public Widget {
public:
    explicit Vignette(Engine& engine, Color rim = kBlack) : Widget(engine), rim_(rim) {}

    void setRim(Color rim) { rim_ = rim; }

    /// How dark it is at a point, from 0 (clear) to 1 (the full colour), with the point's place across and up
    /// counted from -1 at one edge to 1 at the other.
    static double shadeAt(double across, double up);

private:
    Vignette(const Vignette&) = default;
    NodePtr cloneSelf() const override { return NodePtr(new Vignette(*this)); }
    void draw(const Pen& pen) const override;

    Color rim_;
};

}  // namespace mg
