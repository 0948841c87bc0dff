#pragma once

#include "screens/tiles/TileScreen.h"

namespace mg {

/// "mPlayBuy", where the side game's diamonds are bought with the main game's dollars.
class DlgDiamondShop final : public TileScreen {
public:
    explicit DlgDiamondShop(ScreenContext& context);

    void show() override;

private:
    struct Pack {
        int diamonds = 0;
        int dollars = 0;
    };

    void onBack() override;
    void buy(Pack pack);
    void showDollars() const;
};

}  // namespace mg
