#pragma once

#include "core/Timer.h"
#include "screens/tiles/TileScreen.h"
#include "ui/FlyDispManager.h"

namespace mg {

/// "mbad", the side game's continue prompt: another try at a missed level for diamonds, or giving up. It is shown
/// with the Callback that starts that try. Its countdown only urges; nothing happens at 0.
class Dlgbad final : public TileScreen {
public:
    explicit Dlgbad(ScreenContext& context);

    void show() override;
    void onhide(Callback callback) override;

private:
    void onBack() override { Funbad_Hide(); }
    /// Gives up.
    void Funbad_Hide();
    /// Continues, or opens the shop when the diamonds fall short.
    void Funbad_Go();
    void countDown();
    void blockPlayWindow(bool blocked) const;

    Widget& bad;  ///< The panel.
    FlyDispManager slide_;
    timer countdown_;
    int timerNum = 0;
};

}  // namespace mg
