/*
 * Ties each window name to a factory for the class that implements it, which makes this the one
 * place in the program's start-up where names and window classes meet. Building the table
 * constructs no window: a window comes into being when its factory is called.
 * `ResourceManager::init_game` hands the table to the window manager, and from then on other code,
 * such as `GameStateManager::enterScene`, asks for windows by name alone.
 */
#include "app/WindowTable.h"

#include "core/WindowNames.h"
#include "screens/Screen.h"
#include "screens/armoury/DlgYBPrompt.h"
#include "screens/armoury/loadout/DlgGetready.h"
#include "screens/armoury/weapons/DlgWq.h"
#include "screens/common/DlgSceneLoading.h"
#include "screens/fight/DlgGame.h"
#include "screens/fight/DlgNewMonster.h"
#include "screens/fight/DlgPause.h"
#include "screens/menu/DlgFirstAnimation.h"
#include "screens/menu/DlgMainLoading.h"
#include "screens/menu/DlgMenu.h"
#include "screens/menu/DlgTask.h"
#include "screens/mercenaries/DlgMercenary.h"
#include "screens/results/DlgSettlement.h"
#include "screens/results/DlgShare.h"
#include "screens/rewards/DlgCJAchievement.h"
#include "screens/rewards/DlgDLPrompt.h"
#include "screens/rewards/DlgFree.h"
#include "screens/rewards/DlgRW.h"
#include "screens/rewards/DlgSJPrompt.h"
#include "screens/shop/DlgLottery.h"
#include "screens/shop/DlgSCPrompt.h"
#include "screens/shop/DlgShop.h"
#include "screens/shop/DlgWQPrompt.h"
#include "screens/tiles/DlgDiamondShop.h"
#include "screens/tiles/DlgTilePlay.h"
#include "screens/tiles/DlgTileStart.h"
#include "screens/tiles/Dlgbad.h"
#include "screens/tutorial/DlgGuide.h"

namespace mg {
namespace {

// Window must be constructible from a `ScreenContext&`, and a `unique_ptr` to it must convert to
// what `Factory` returns. A class that breaks either rule fails to compile at its line in the
// table.
template <typename Window>
GameUIManager::Factory maker(ScreenContext& game) {
    // The context is captured by reference, so it must outlive the table and each copy of the
    // factory. Every call makes a new window and passes its ownership to the caller.
    return [&game] { return std::make_unique<Window>(game); };
}

}  // namespace

// A new window needs its header above, a name of its own and a line here. Some names are also used
// outside the screens: `RegisteredBattleWindows` looks up `kHud` as a `BattleHud`, so the class
// under that name has to implement that interface.
GameUIManager::WindowTable makeWindowTable([[maybe_unused]] ScreenContext& game) {
    return {
        // Start-up and the main menu.
        {window_name::kMainLoading, maker<DlgMainLoading>(game)},
        {window_name::kMenu, maker<DlgMenu>(game)},
        {window_name::kBriefing, maker<DlgTask>(game)},
        {window_name::kIntro, maker<DlgFirstAnimation>(game)},

        // Rewards and the tutorial.
        {window_name::kLoginReward, maker<DlgDLPrompt>(game)},
        {window_name::kLevelUpReward, maker<DlgSJPrompt>(game)},
        {window_name::kMissions, maker<DlgRW>(game)},
        {window_name::kAchievements, maker<DlgCJAchievement>(game)},
        {window_name::kFreeOffers, maker<DlgFree>(game)},
        {window_name::kTutorial, maker<DlgGuide>(game)},

        // Weapons and the loadout.
        {window_name::kWeapons, maker<DlgWq>(game)},
        {window_name::kLoadout, maker<DlgGetready>(game)},

        // Mercenaries and the lottery.
        {window_name::kLottery, maker<DlgLottery>(game)},
        {window_name::kMercenaries, maker<DlgMercenary>(game)},

        // The shop and the offers.
        {window_name::kShop, maker<DlgShop>(game)},
        {window_name::kTopUpOffer, maker<DlgSCPrompt>(game)},
        {window_name::kWeaponOffer, maker<DlgWQPrompt>(game)},

        // The fight.
        {window_name::kHud, maker<DlgGame>(game)},
        {window_name::kPause, maker<DlgPause>(game)},

        // Into and out of a fight.
        {window_name::kPreview, maker<DlgNewMonster>(game)},
        {window_name::kSceneLoading, maker<DlgSceneLoading>(game)},
        {window_name::kResults, maker<DlgSettlement>(game)},
        {window_name::kRecordCard, maker<DlgShare>(game)},

        // Shown by nothing.
        {window_name::kUnusedRecordCard, maker<DlgYBPrompt>(game)},

        // The side game.
        {window_name::kTileStart, maker<DlgTileStart>(game)},
        {window_name::kTilePlay, maker<DlgTilePlay>(game)},
        {window_name::kTileContinue, maker<Dlgbad>(game)},
        {window_name::kDiamondShop, maker<DlgDiamondShop>(game)},
    };
}

}  // namespace mg
