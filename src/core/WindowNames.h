#pragma once

// The names by which windows find each other in the window registry. Each is spelt as the window has always been
// called; the table of windows in app/ makes one window for each.

namespace mg::window_name {

// Start-up and the main menu.
inline constexpr const char* kMainLoading = "mainloading";  ///< The first window of every launch.
inline constexpr const char* kMenu = "Menu";                ///< The stage map, the hub between fights.
inline constexpr const char* kBriefing = "CTask";           ///< The briefing of a checkpoint, over the menu.
inline constexpr const char* kIntro = "firstAmin";          ///< The intro of the first launch.

// Rewards and the tutorial.
inline constexpr const char* kLoginReward = "CDLPrompt";       ///< The seven-day login reward.
inline constexpr const char* kLevelUpReward = "CSJPrompt";     ///< The reward for each level gained.
inline constexpr const char* kMissions = "CRW";                ///< The daily missions.
inline constexpr const char* kAchievements = "CJAchievement";  ///< The service record and the achievements.
inline constexpr const char* kFreeOffers = "mFree";            ///< The free offers of the social actions.
inline constexpr const char* kTutorial = "guide";              ///< The tutorial's overlay.

// Weapons and the loadout.
inline constexpr const char* kWeapons = "CWq";        ///< The weapons screen.
inline constexpr const char* kLoadout = "CGetready";  ///< The loadout between the briefing and the fight.

// Mercenaries and the lottery.
inline constexpr const char* kLottery = "Lottery";        ///< The slot machine.
inline constexpr const char* kMercenaries = "Mercenary";  ///< The mercenaries' carousel.

// The shop and the offers.
inline constexpr const char* kShop = "CShop";             ///< The shop's four tabs.
inline constexpr const char* kTopUpOffer = "CSCPrompt";   ///< The first top-up offer.
inline constexpr const char* kWeaponOffer = "CWQPrompt";  ///< The discounted weapon offer.

// The fight.
inline constexpr const char* kHud = "CGame";     ///< The fight's controls and read-outs.
inline constexpr const char* kPause = "CPause";  ///< The pause menu.

// Into and out of a fight.
inline constexpr const char* kPreview = "CNewMonster";         ///< The raid about to be fought.
inline constexpr const char* kSceneLoading = "CSceneLoading";  ///< The overlay that covers a change of scene.
inline constexpr const char* kResults = "CSettlement";         ///< The results of a fight.
inline constexpr const char* kRecordCard = "CShare";           ///< The record card.

// Shown by nothing.
inline constexpr const char* kUnusedRecordCard = "CYBPrompt";  ///< The record card's layout with no control wired.

// The side game.
inline constexpr const char* kTileStart = "mainUI";      ///< The side game's start window.
inline constexpr const char* kTilePlay = "Game";         ///< The side game's board.
inline constexpr const char* kTileContinue = "mbad";     ///< Another try at a missed level, for diamonds.
inline constexpr const char* kDiamondShop = "mPlayBuy";  ///< Diamonds bought with dollars.

/// Every name, in the order of the table of windows.
inline constexpr const char* kAll[] = {
    kMainLoading,  kMenu,       kBriefing,         kIntro,     kLoginReward, kLevelUpReward, kMissions,
    kAchievements, kFreeOffers, kTutorial,         kWeapons,   kLoadout,     kLottery,       kMercenaries,
    kShop,         kTopUpOffer, kWeaponOffer,      kHud,       kPause,       kPreview,       kSceneLoading,
    kResults,      kRecordCard, kUnusedRecordCard, kTileStart, kTilePlay,    kTileContinue,  kDiamondShop,
};

}  // namespace mg::window_name
