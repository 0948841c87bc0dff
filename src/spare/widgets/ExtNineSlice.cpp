/*
 * Cuts a frame into nine sprites and lays them out for any size. The constructor adds them to the
 * view row by row from the top, and `setContentSize` finds them again by their index, so they must
 * stay the view's first nine children, in that order.
 */
#include "spare/widgets/ExtNineSlice.h"

#include <algorithm>
#include <array>

#include "engine/base/Error.h"
#include "spare/resources/ResMgr.h"

namespace mg {
namespace {

constexpr int kPatches = 3;

/// Where the three patches along one axis begin and end.
using Cuts = std::array<double, kPatches + 1>;

/// The cuts of a stretched length. A length too small for the borders leaves the middle out.
Cuts stretched(double near, double far, double length) {
    // With borders of 10, a length of 61 gives the cuts 0, 10, 51, 61. A length of 15 gives 0, 10,
    // 10, 20: the middle vanishes and the patches reach past the length.
    const double farCut = std::max(near, length - far);
    return {0, near, farCut, farCut + far};
}

}  // namespace

ExtNineSlice::ExtNineSlice(Engine& engine, const std::string& sheet, int key, Rect capInsets)
    : AbstractNode(std::make_shared<Node>(engine)), middle_(capInsets) {
    const std::optional<SpriteFrame> frame = ResMgr::GetUIFrame(engine, sheet, key);
    if (!frame) throw AssetError(sheet, "has no frame " + std::to_string(key));
    frame_ = frame->rect;

    // These cuts count from the frame's own corner; its place in the sheet is added below.
    const Cuts x{0, middle_.x, middle_.right(), frame_.width};
    const Cuts y{0, middle_.y, middle_.top(), frame_.height};
    for (int row = 0; row < kPatches; ++row) {
        for (int column = 0; column < kPatches; ++column) {
            Sprite& patch = view->add<Sprite>();
            patch.setAnchor({0, 1});
            patch.setFrame({frame->texture,
                            {frame_.x + x[column], frame_.y + y[row], x[column + 1] - x[column], y[row + 1] - y[row]}});
        }
    }
    view->setAnchor({0.5, 0.5});
    setContentSize(frame_.size());
}

void ExtNineSlice::setContentSize(Size size) const {
    view->setContentSize(size);
    const Cuts x = stretched(middle_.x, frame_.width - middle_.right(), size.width);
    const Cuts y = stretched(middle_.y, frame_.height - middle_.top(), size.height);
    for (int row = 0; row < kPatches; ++row) {
        for (int column = 0; column < kPatches; ++column) {
            Node& patch = *view->children()[row * kPatches + column];
            // The cuts run down from the top but positions run up, hence the subtraction. The
            // anchor makes this the patch's top left corner.
            patch.setPosition({x[column], size.height - y[row]});
            // A middle 41 wide that must fill 82 is scaled by 2. The insets therefore need a width
            // and a height above zero.
            if (column == 1) patch.setScaleX((x[2] - x[1]) / middle_.width);
            if (row == 1) patch.setScaleY((y[2] - y[1]) / middle_.height);
        }
    }
}

}  // namespace mg
