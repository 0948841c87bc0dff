#pragma once

#include <optional>
#include <string>

#include "data/config/Rewards.h"
#include "engine/platform/Audio.h"
#include "screens/Screen.h"
#include "screens/common/TopBar.h"
#include "screens/shop/Reel.h"

namespace mg {

/// The lottery, "Lottery": a slot machine whose three reels, counted from 1, are spun one by one. A prize is
/// credited as it is drawn, so that leaving during the roll loses nothing but the show.
class DlgLottery final : public Screen {
public:
    explicit DlgLottery(ScreenContext& context);

    void show() override;
    void onhide(Callback done) override;

    /// Refreshes the top bar.
    void setFont() const { topBar_.refresh(); }

private:
    void initListView();
    void inittext() const;
    /// Starts the lights.
    void setLitter() const;
    /// Makes every reel idle, and starts the ticker that rolls them.
    void showList();
    void showPrice(int reel) const;
    /// Takes away what the reel's last win left on the machine.
    void clearWin(int reel) const;

    /// Spins a reel.
    void onBtn_sm(int reel);
    void pullLever() const;
    void tick();
    /// A reel has stopped. The kind, from 1 to 3, picks the burst: dollars, gold bars or items.
    void CLEnd(int kind, int reel);

    void FunButtleClear();  ///< Back to the menu.
    void onBtnShop();
    /// The handler of the shared prompt, which may have sold gold bars.
    void DiaCallFunc(int promptId) const { diaBtnEntenr(promptId); }
    void diaBtnEntenr(int /*promptId*/) const { setFont(); }

    const LuckConfig& configOf(int reel) const;
    /// The reel's own copy of a part of the machine.
    Widget& partOf(int reel, const std::string& name) const;

    TopBar topBar_;
    List<Reel> reels_;
    std::optional<SoundId> Auid;  ///< The roll sound, which the reels share.
};

}  // namespace mg
