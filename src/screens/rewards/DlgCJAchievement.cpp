/*
 * Builds the achievement rows once, in the constructor, and reads their states anew from the saved
 * progress at each show. A claim goes from a row's button through RewardList to claim(), which
 * changes and stores the state before the row pays out. Ids count from 1 and index the configs,
 * the states and the rows alike, so these must keep the same order.
 */
#include "screens/rewards/DlgCJAchievement.h"

#include <utility>

#include "core/AudioManager.h"
#include "core/WindowNames.h"
#include "data/TotalData.h"
#include "engine/armature/ArmatureNode.h"
#include "engine/widgets/CheckButton.h"
#include "profile/GameCom.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "screens/common/WeaponLook.h"
#include "ui/GameEngineQel.h"
#include "ui/GameUIManager.h"
#include "ui/MyText.h"

namespace mg {
namespace {

// The tab numbers follow the order in which the constructor hands the check boxes to tabs_, so the
// two must change together.
constexpr int kAchievementsTab = 1;
constexpr int kRecordTab = 2;
constexpr RewardList::Options kListOptions{
    .rowTemplate = "Panel_3",
    .names = {.rewardIcon = "Image01", .claimButton = "Button", .claimCaption = "Label_4"},
    .firstRowY = 292,
};

}  // namespace

DlgCJAchievement::DlgCJAchievement(ScreenContext& context)
    : Screen(context, "CUI/game/CJ_Achievement.json"),
      topBar_(game, layout(), [this] { FunButtle04(); }),
      record_(game, widget("Panel_1")),
      list_(game, *view, game.data.data_achievementConfigs.size(), kListOptions, [this](int id) { claim(id); }),
      tabs_({&widget<CheckButton>("CheckBox_01"), &widget<CheckButton>("CheckBox_02")}) {
    button("Button_Clear", [this] { FunButtleClear(); });
    button("Button_03", [this] { FunButtle03(); });
    tabs_.RadioButtons([this](int tab) { setcheckBox(tab); });
    inittext();
    IniterLayerView();
}

void DlgCJAchievement::inittext() const {
    bindText("Button_03/Caption", "武器自");
    bindText("CheckBox_01/Caption", "成就");
    bindText("CheckBox_02/Caption", "战绩");
    bindText("Panel_2/Heading", "成就");
}

void DlgCJAchievement::IniterLayerView() {
    for (const AchievementConfig& achievement : game.data.data_achievementConfigs) fillRow(achievement);
}

void DlgCJAchievement::fillRow(const AchievementConfig& achievement) {
    RewardRow& row = list_.row(achievement.id);
    row.title().setText(achievement.name);
    row.node().get<Label>("Label_2").setText(achievement.info);
    // This also hands the row the currency and amount that payOut() credits later, so a row needs
    // it before its first claim.
    row.setReward(achievement.rewardType, achievement.rewardValue);

    auto& medal = row.node().get<ImageView>("Image");
    // A gun achievement shows the weapon itself in place of a medal. SetLayerView() poses it again
    // at each show, as the look depends on what the user owns.
    if (achievement.type == AchievementType::GunUpgraded) {
        addWeapon(row.node().get("Stand"));
        medal.setVisible(false);
    } else {
        medal.loadTexture("CUI/game/ImageView/chenjiu/" + achievement.iconPng);
    }
}

void DlgCJAchievement::show() {
    Screen::show();
    record_.setMilitary();
    // The screen opens on the service record at each show, whichever tab was left open.
    tabs_.setMode(kRecordTab, [this](int tab) { setcheckBox(tab); });
    SetLayerView();
    setqipao();
    scrollToClaimable();
    setFont();

    // The record is taken out of `data` before the callback runs, so it runs once and a later show
    // does not repeat it. A record of another type, or an empty Callback, is dropped without
    // effect.
    const std::any record = std::exchange(data, {});
    if (const auto* then = std::any_cast<Callback>(&record); then != nullptr && *then) (*then)();
}

void DlgCJAchievement::setcheckBox(int tab) {
    // The flights belong to the window's view and not to Panel_2, so hiding the achievements page
    // alone would leave the icons flying over the service record.
    if (tab == kRecordTab) list_.stopFlights();
    widget("Panel_1").setVisible(tab == kRecordTab);
    widget("Panel_2").setVisible(tab == kAchievementsTab);
}

void DlgCJAchievement::SetLayerView() {
    for (const AchievementConfig& achievement : game.data.data_achievementConfigs) {
        if (achievement.type != AchievementType::GunUpgraded) continue;
        // For this type the achievement's id is also the id of its gun, so every such achievement
        // needs a gun config under the same id.
        poseOwnedWeapon(list_.row(achievement.id).node().get<ArmatureNode>("Stand/Weapon"),
                        game.data.data_gunConfigs.at(achievement.id), game.user);
    }
    const List<int>& states = game.progress.getchievement();
    const auto& percents = game.progress.getAchievement();
    // The loop runs over the stored states and not the configs, so there must be no more states
    // than rows: row() throws for an id beyond the last.
    for (int id = 1; id <= states.size(); ++id) {
        const RewardRow& row = list_.row(id);
        switch (states.at(id)) {
            case achievement_state::kClaimable: row.showClaimButton(); break;
            case achievement_state::kClaimed: row.showTick(); break;
            // Any state but the two above counts as unfinished. An achievement without a stored
            // percentage shows 0%, and a fraction is cut off, not rounded.
            default: row.showProgress(percents.has(id) ? static_cast<int>(percents.at(id).value_or(0)) : 0);
        }
    }
}

void DlgCJAchievement::setqipao() {
    const int claimable = game.progress.getchievementNum();
    GAMEENGINEQEL::SetString_Vexel(widget<Label>("CheckBox_01/Badge/Count"), claimable);
    widget("CheckBox_01/Badge").setVisible(claimable > 0);
}

int DlgCJAchievement::getchievement() const {
    const List<int>& states = game.progress.getchievement();
    for (int id = 1; id <= states.size(); ++id) {
        if (states.at(id) == achievement_state::kClaimable) return id;
    }
    // Ids start at 1, so 0 can stand for "none" and scrollToClaimable() then leaves the list where
    // it is.
    return 0;
}

void DlgCJAchievement::scrollToClaimable() {
    // scrollTo() wants a place in the list. An id serves as one here because this screen never
    // narrows its list with listOnly().
    if (const int id = getchievement(); id != 0) list_.scrollTo(id);
}

void DlgCJAchievement::claim(int achievementId) {
    List<int>& states = game.progress.getchievement();
    if (states.at(achievementId) != achievement_state::kClaimable) return;
    game.audio.playEffect("sounds/LuckReward.mp3");
    // `states` refers to the live progress, so this line changes it at once, and setachievement()
    // then passes the same list to the user's data. Both happen before the payout, so a second tap
    // on the row ends at the check above.
    states.at(achievementId) = achievement_state::kClaimed;
    game.user.setachievement(states);
    // The top bar is refreshed when the icons land, and the list moves to the next claimable row
    // once the last icon has set off. If the row pays without a flight, only the first callback
    // runs and the list stays put.
    list_.row(achievementId).payOut([this] { setFont(); }, [this] { scrollToClaimable(); });
    setqipao();
    setFont();
}

void DlgCJAchievement::FunButtle04() {
    game.ledger.BuyGold();
    setFont();
}

void DlgCJAchievement::leaveFor(const std::string& window) {
    game.windows.switchWindow({window_name::kAchievements}, window);
}

}  // namespace mg
