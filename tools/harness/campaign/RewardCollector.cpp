/*
 * Collects rewards that are already due by opening the matching window and pressing its button,
 * for the lottery, the missions and the achievements in turn. The game's progress and profile
 * decide what is due, so a window is opened only when there is something to fetch. For missions
 * and achievements the same data is read again after the press to confirm the claim, while a
 * lottery draw is followed until its win shows.
 */
#include "harness/campaign/RewardCollector.h"

#include "data/TotalData.h"
#include "engine/base/NumberText.h"
#include "engine/widgets/Widget.h"
#include "harness/Harness.h"
#include "harness/campaign/Navigator.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "screens/Screen.h"

namespace mg {

void RewardCollector::collect() {
    drawFreeLots();
    claimMissions();
    claimAchievements();
}

void RewardCollector::claimMissions() {
    const ScreenContext& game = harness_.context();
    for (const MissionConfig& mission : game.data.data_missionConfigs) {
        const std::string button = "Row" + numberText(mission.id) + "/Button_01";
        // A mission can have several stages, and claiming one may make the next claimable at once,
        // so the state is read again after each claim.
        while (game.progress.getTask(mission.id) == mission_state::kClaimable) {
            navigator_.open("Missions", "CRW");
            // The next stage shows once the last one's reward has landed.
            navigator_.await(button, [&] { return harness_.node("CRW", button).isShown(); });
            // The stage has to be noted before the press, as an unchanged number afterwards is the
            // sign that the claim failed.
            const int stage = game.user.getUnlockDayTask().at(mission.id);
            navigator_.press("CRW", button);
            if (game.user.getUnlockDayTask().at(mission.id) == stage) navigator_.giveUp("claiming " + button);
        }
    }
}

void RewardCollector::claimAchievements() {
    const ScreenContext& game = harness_.context();
    for (const AchievementConfig& achievement : game.data.data_achievementConfigs) {
        // Reads the live state at each call, so the same test finds the achievement and later
        // proves that it was claimed.
        const auto isDue = [&] {
            return game.progress.getchievement().at(achievement.id) == achievement_state::kClaimable;
        };
        if (!isDue()) continue;
        navigator_.open("Achievements", "CJAchievement");
        navigator_.press("CJAchievement", "CheckBox_01");
        navigator_.settle();
        navigator_.press("CJAchievement", "Row" + numberText(achievement.id) + "/Button");
        if (isDue()) navigator_.giveUp("claiming " + achievement.name);
    }
}

void RewardCollector::drawFreeLots() {
    const ScreenContext& game = harness_.context();
    for (const LuckConfig& reel : game.data.data_luckConfigs) {
        // Zero means that this reel has nothing to draw. Other reels are spun once per collection.
        if (game.user.getLockmout(reel.id) == 0) continue;
        navigator_.open("Lottery", "Lottery");
        navigator_.press("Lottery", "Spin" + numberText(reel.id));
        // Waiting for this reel's win keeps the next reel from being started while it still turns.
        navigator_.await("the reel", [&] { return harness_.node("Lottery", "Win" + numberText(reel.id)).isShown(); });
    }
}

}  // namespace mg
