#pragma once

#include "screens/tiles/TileScreen.h"

namespace mg {

/// "mainUI", the side game's start window: a new game or, when one is saved, its resumption.
class DlgTileStart final : public TileScreen {
public:
    explicit DlgTileStart(ScreenContext& context);

    void show() override;

private:
    void onBack() override;
    void play(bool resume);
};

}  // namespace mg
