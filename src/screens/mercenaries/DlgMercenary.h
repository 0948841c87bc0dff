#pragma once

#include <vector>

#include "screens/Screen.h"
#include "screens/common/Cost.h"
#include "screens/common/TopBar.h"
#include "screens/mercenaries/Head.h"

namespace mg {

class ScrollView;

/// The mercenaries, "Mercenary": five cards on a carousel. The player hires and upgrades them here, and chooses the
/// one who comes along to fights.
class DlgMercenary final : public Screen {
public:
    explicit DlgMercenary(ScreenContext& context);

    void show() override;
    void setFont() const { topBar_.refresh(); }

private:
    // The carousel.
    void createHeadAll();
    /// Follows the finger, so that a scroll can be told from a release.
    void CrateMouseEvent();
    void onScroll();
    /// The card nearest the centre line or, with a threshold, the one that a release lands on.
    int getScrollViewIndex(double threshold = 0) const;
    /// Brings the current card to the centre line.
    void updateScrollViewHead(int previous);

    // The controls.
    void updateAll();
    void updateButton();
    void updateRest();
    void updateLvUpButton();
    void slideButtonsIn();

    void FunButtleLvUp();   ///< Hires or upgrades.
    void FunButtleRest();   ///< Takes the mercenary along, or leaves them behind.
    void FunButtle02();     ///< The shop.
    void FunButtle05();     ///< The "+" beside the gold bars.
    void FunButtleClear();  ///< Back.

    // What a payment does to the current mercenary.
    void unLockMercenary();
    void lvUpMercenary();

    const Head& card(int id) const { return headArray.at(id - 1); }
    int levelOf(int id) const;
    /// What hiring or the next upgrade of the current mercenary costs.
    Charge price() const;

    TopBar topBar_;
    ScrollView& carousel_;
    std::vector<Head> headArray;
    int nowHeadIndex = 1;  ///< The id of the current card.
    bool dragging_ = false;
    Vec2 levelUpHome_;
    Vec2 restHome_;
};

}  // namespace mg
