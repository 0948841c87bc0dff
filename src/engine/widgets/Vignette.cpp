#include "engine/widgets/Vignette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/draw/Pen.h"

namespace mg {
namespace {

constexpr double kClearWithin = 0.45;
constexpr double kFullAt = 1.45;
/// Cells of the mesh, across and up. Each is split along the diagonal that runs across the way to the middle,
/// which follows the rings of equal shade more closely than the other.
constexpr int kColumns = 32;
constexpr int kRows = 24;

}  // namespace

double Vignette::shadeAt(double across, double up) {
    const double share = std::clamp((std::hypot(across, up) - kClearWithin) / (kFullAt - kClearWithin), 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

void Vignette::draw(const Pen& pen) const {
    const Size size = contentSize();
    const auto point = [&](int column, int row) {
        const double across = 2.0 * column / kColumns - 1;
        const double up = 2.0 * row / kRows - 1;
        const int alpha = static_cast<int>(std::lround(rim_.a * shadeAt(across, up)));
        return pen.vertex({(across + 1) / 2 * size.width, (up + 1) / 2 * size.height}, {}, rim_.withAlpha(alpha));
    };
    std::vector<Vertex> triangles;
    triangles.reserve(std::size_t{kColumns} * kRows * 6);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const std::array corners{point(column, row), point(column + 1, row), point(column + 1, row + 1),
                                     point(column, row + 1)};
            // The shade grows with the distance from the middle, so a cell whose corners are all clear is clear
            // throughout.
            if (std::ranges::all_of(corners, [](const Vertex& corner) { return corner.color.a == 0; })) continue;
            const bool risingDiagonal = (2 * column + 1 - kColumns) * (2 * row + 1 - kRows) < 0;
            const auto& [bottomLeft, bottomRight, topRight, topLeft] = corners;
            if (risingDiagonal) {
                triangles.insert(triangles.end(), {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
            } else {
                triangles.insert(triangles.end(), {bottomLeft, bottomRight, topLeft, bottomRight, topRight, topLeft});
            }
        }
    }
    pen.renderer.drawTriangles(triangles, {});
}

}  // namespace mg
