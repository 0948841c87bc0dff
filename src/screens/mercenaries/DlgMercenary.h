#pragma once

#include <vector>

#include "data/config/Ids.h"
#include "screens/Screen.h"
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
    struct Price {
        Currency currency = Currency::Dollars;
        int amount = 0;
    };

    // The carousel.
    void createHeadAll();
    void onScroll();
    /// The card nearest the centre line or, with a threshold, the one that a release lands on.
    int getScrollViewIndex(double threshold = 0) const;
    void updateScrollViewHead(int previous);

    // The controls.
    void updateAll();
    void updateButton();
    void updateRest();
    void updateLvUpButton();
    void slideButtonsIn();
    void FunButtleLvUp();
    void FunButtleRest();
    /// The shop button and the "+"; the shop opens on its gold bank.
    void FunButtle02();
    void FunButtleClear();

    const Head& card(int id) const { return headArray.at(id - 1); }
    int levelOf(int id) const;
    /// What hiring or the next upgrade of the current mercenary costs.
    Price price() const;

    TopBar topBar_;
    ScrollView& carousel_;
    std::vector<Head> headArray;
    int nowHeadIndex = 1;
    bool dragging_ = false;
    Vec2 levelUpHome_;
    Vec2 restHome_;
};

}  // namespace mg
