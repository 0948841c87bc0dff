#include "app/WindowTable.h"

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

template <typename Window>
GameUIManager::Factory maker(ScreenContext& game) {
    return [&game] { return std::make_unique<Window>(game); };
}

}  // namespace

GameUIManager::WindowTable makeWindowTable([[maybe_unused]] ScreenContext& game) {
    return {
        // Start-up and the main menu.
        {"mainloading", maker<DlgMainLoading>(game)},
        {"Menu", maker<DlgMenu>(game)},
        {"CTask", maker<DlgTask>(game)},
        {"firstAmin", maker<DlgFirstAnimation>(game)},

        // Rewards and the tutorial.
        {"CDLPrompt", maker<DlgDLPrompt>(game)},
        {"CSJPrompt", maker<DlgSJPrompt>(game)},
        {"CRW", maker<DlgRW>(game)},
        {"CJAchievement", maker<DlgCJAchievement>(game)},
        {"mFree", maker<DlgFree>(game)},
        {"guide", maker<DlgGuide>(game)},

        // Weapons and the loadout.
        {"CWq", maker<DlgWq>(game)},
        {"CGetready", maker<DlgGetready>(game)},

        // Mercenaries and the lottery.
        {"Lottery", maker<DlgLottery>(game)},
        {"Mercenary", maker<DlgMercenary>(game)},

        // The shop and the offers.
        {"CShop", maker<DlgShop>(game)},
        {"CSCPrompt", maker<DlgSCPrompt>(game)},
        {"CWQPrompt", maker<DlgWQPrompt>(game)},

        // The fight.
        {"CGame", maker<DlgGame>(game)},
        {"CPause", maker<DlgPause>(game)},

        // Into and out of a fight.
        {"CNewMonster", maker<DlgNewMonster>(game)},
        {"CSceneLoading", maker<DlgSceneLoading>(game)},
        {"CSettlement", maker<DlgSettlement>(game)},
        {"CShare", maker<DlgShare>(game)},

        // Shown by nothing.
        {"CYBPrompt", maker<DlgYBPrompt>(game)},

        // The side game.
        {"mainUI", maker<DlgTileStart>(game)},
        {"Game", maker<DlgTilePlay>(game)},
        {"mbad", maker<Dlgbad>(game)},
        {"mPlayBuy", maker<DlgDiamondShop>(game)},
    };
}

}  // namespace mg
