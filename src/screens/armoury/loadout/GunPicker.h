#pragma once

#include <functional>
#include <vector>

#include "data/List.h"
#include "ui/MyScrollView.h"

namespace mg {

class ImageView;
struct UiContext;

/// The rack of spare guns that drops over the loadout. A touch beside its cards closes it.
class GunPicker final {
public:
    using ChoiceHandler = std::function<void(int gunId)>;

    /// The picker has closed by the time that `onChoice` runs.
    GunPicker(UiContext& ui, Widget& panel, const Node& cardTemplate, ChoiceHandler onChoice);

    /// Slides in with the cards of these guns.
    void open(const std::vector<int>& gunIds);
    /// Puts the picker away at once and restarts its arrows, as the window's show needs it.
    void reset();

private:
    void initGunList(const Node& cardTemplate);
    NodePtr creteGunPanle(const Node& cardTemplate, int gunId);
    void close();
    void setShowAc(MyScrollView::Side side, bool visible) const;

    UiContext& ui_;
    Widget& GunPanle;
    ScrollView& GunListView;
    MyScrollView mScrollView;
    ImageView& spriteLeft;
    ImageView& spriteRight;
    List<NodePtr> cards_;  ///< By gun id; only those on offer are in the list.
    ChoiceHandler onChoice_;
};

}  // namespace mg
