#include "game/languages/LabelAudit.h"

#include <algorithm>
#include <span>

#include "engine/Engine.h"
#include "engine/base/NumberText.h"
#include "engine/text/Fonts.h"
#include "engine/text/Label.h"
#include "engine/text/Unicode.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Panel.h"
#include "harness/Harness.h"

namespace mg {
namespace {

constexpr double kSmallestBody = 14;
/// The display face is narrow, and its ideographs are drawn smaller than its em.
constexpr double kSmallestDisplay = 16.5;
constexpr double kHardestSqueeze = 0.7;
/// A caption shrunk further to fit its box looks like a mistake beside its neighbours at their full size.
constexpr double kLeastFittedShare = 0.8;
/// The room that text leaves at the sides of its plate.
constexpr double kSideMargin = 3;
/// Two captions side by side on one line, in ems of the smaller: any closer, and they read as one phrase.
constexpr double kLeastGapBeside = 1;

using Widgets = std::span<const ShownWidget>;

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
}

bool encloses(const Rect& outer, const Rect& inner) {
    return outer.contains({inner.x, inner.y}) && outer.contains({inner.right(), inner.top()});
}

/// From the top of the first line's capitals to the last baseline, in the space of `frame`.
Rect inkIn(const Transform& frame, const Label& label) {
    const auto [width, height] = label.contentSize();
    const double leading = height / label.lineCount() - kCapitalHeight * label.fittedFontSize();
    return (frame.inverse() * label.toWorld()).bounds({0, leading / 2, width, height - leading});
}

Rect inkOnScreen(const Label& label) {
    return inkIn({}, label);
}

/// The list or other clipping panel that the node moves in, if any.
const Node* scrollerOf(const Node& node) {
    for (const Node* ancestor = node.parent(); ancestor != nullptr; ancestor = ancestor->parent()) {
        const auto* panel = dynamic_cast<const Panel*>(ancestor);
        if (panel != nullptr && panel->clipsChildren()) return panel;
    }
    return nullptr;
}

/// Null for any other widget, for a blank or folded label, and for one on a panel that is parked beside the screen.
const Label* presentLabel(const ShownWidget& shown) {
    const auto* label = dynamic_cast<const Label*>(shown.widget);
    if (label == nullptr || label->text().empty() || label->worldBox().height == 0) return nullptr;
    return scrollerOf(*label) != nullptr || overlap(label->worldBox(), Rect::of(kScreen)) ? label : nullptr;
}

/// The frontmost button or sliced picture among `widgets` that spans the label's centre and scrolls with it.
const ShownWidget* plateAt(const Label& label, Widgets widgets) {
    const auto found = std::find_if(widgets.rbegin(), widgets.rend(), [&](const ShownWidget& shown) {
        const auto* image = dynamic_cast<const ImageView*>(shown.widget);
        if (image == nullptr || !image->picture().texture || scrollerOf(*image) != scrollerOf(label)) return false;
        const bool isPlate = image->picture().slice != Slice{} || dynamic_cast<const Button*>(image) != nullptr;
        return isPlate && image->worldBox().contains(label.worldBox().center());
    });
    return found == widgets.rend() ? nullptr : &*found;
}

std::string typeFault(const Label& label) {
    const Face face = label.style().face;
    for (const char32_t character : decodeUtf8(label.text())) {
        if (character != U'\n' && !label.engine().fonts().hasCharacter(face, character)) return "lacks a character";
    }
    const Transform toWorld = label.toWorld();
    const double across = (toWorld.apply({1, 0}) - toWorld.apply({})).length();
    const double upright = (toWorld.apply({0, 1}) - toWorld.apply({})).length();
    const double size = label.fittedFontSize() * upright;
    if (size < (face == Face::Display ? kSmallestDisplay : kSmallestBody)) return "is of size " + numberText(size, 1);
    if (std::min(across, upright) < kHardestSqueeze * std::max(across, upright)) return "is squeezed";
    const double share = label.fittedFontSize() / label.fontSize();
    if (share < kLeastFittedShare) return "shrinks to " + numberText(100 * share, 0) + "%";
    return {};
}

/// The size of the label's letters on the screen.
double emOnScreen(const Label& label) {
    const Transform toWorld = label.toWorld();
    return label.fittedFontSize() * (toWorld.apply({0, 1}) - toWorld.apply({})).length();
}

/// Whether two labels of different panels stand on one line so near each other that their words run together.
/// Those of one panel side by side are meant as one phrase: a count and its reserve, or the letters of a word.
bool tooCloseBeside(const Label& label, const Label& other) {
    if (label.parent() == other.parent()) return false;
    const Rect a = inkOnScreen(label);
    const Rect b = inkOnScreen(other);
    const double shared = std::min(a.top(), b.top()) - std::max(a.y, b.y);
    if (shared < std::min(a.height, b.height) / 2) return false;
    const double gap = std::max(a.x, b.x) - std::min(a.right(), b.right());
    return gap < kLeastGapBeside * std::min(emOnScreen(label), emOnScreen(other));
}

std::string placeFault(const Label& label, Widgets behind) {
    if (scrollerOf(label) == nullptr && !encloses(Rect::of(kScreen), inkOnScreen(label))) return "leaves the screen";
    const ShownWidget* plate = plateAt(label, behind);
    if (plate == nullptr) return {};
    const auto [width, height] = plate->widget->contentSize();
    const Rect room{kSideMargin, 0, width - 2 * kSideMargin, height};
    return encloses(room, inkIn(plate->widget->toWorld(), label)) ? "" : "leaves its plate " + plate->path;
}

std::string overlapFault(const Label& label, Widgets inFront) {
    // What a panel hides cannot disturb the panel's own labels.
    if (plateAt(label, inFront) != nullptr) return {};
    for (const ShownWidget& shown : inFront) {
        const Label* other = presentLabel(shown);
        if (other == nullptr || scrollerOf(*other) != scrollerOf(label)) continue;
        if (overlap(inkOnScreen(label), inkOnScreen(*other))) return "runs into " + shown.path;
        if (tooCloseBeside(label, *other)) return "stands too close beside " + shown.path;
    }
    return {};
}

}  // namespace

std::vector<std::string> auditLabels(const std::vector<ShownWidget>& window) {
    const Widgets all(window);
    std::vector<std::string> faults;
    for (std::size_t index = 0; index < all.size(); ++index) {
        const Label* label = presentLabel(all[index]);
        if (label == nullptr) continue;
        for (const std::string& fault :
             {typeFault(*label), placeFault(*label, all.first(index)), overlapFault(*label, all.subspan(index + 1))}) {
            if (!fault.empty()) faults.push_back(all[index].path + " \"" + label->text() + "\" " + fault);
        }
    }
    return faults;
}

}  // namespace mg
