#pragma once

#include "profile/Deals.h"
#include "screens/tiles/TileScreen.h"

namespace mg {

/// "mPlayBuy", where the side game's diamonds are bought with the main game's dollars.
class DlgDiamondShop final : public TileScreen {
public:
    explicit DlgDiamondShop(ScreenContext& context);

    void show() override;

private:
    void onBack() override;
    void buy(const DiamondPack& pack);
    void showDollars() const;
};

}  // namespace mg
