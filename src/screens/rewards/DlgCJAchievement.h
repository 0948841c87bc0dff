#pragma once

#include <string>

#include "core/WindowNames.h"
#include "screens/Screen.h"
#include "screens/common/TopBar.h"
#include "screens/rewards/RewardList.h"
#include "screens/rewards/ServiceRecord.h"
#include "ui/CheckBox.h"

namespace mg {

struct AchievementConfig;

/// "CJAchievement", a full screen with two tabs: the service record, and the achievements with their claims. Which
/// achievements are complete is worked out at each show of the main menu, not here.
class DlgCJAchievement final : public Screen {
public:
    explicit DlgCJAchievement(ScreenContext& context);

    /// A record that is a Callback runs once the window is filled.
    void show() override;

    /// Refreshes the top bar.
    void setFont() const { topBar_.refresh(); }

private:
    void inittext() const;
    /// Fills the rows of the achievement list, which do not change.
    void IniterLayerView();
    void fillRow(const AchievementConfig& achievement);
    /// Shows a tab's page.
    void setcheckBox(int tab);
    /// Shows the state of every achievement.
    void SetLayerView();
    /// Refreshes the achievements tab's badge.
    void setqipao();
    /// The id of the first claimable achievement, or 0.
    int getchievement() const;
    void scrollToClaimable();
    void claim(int achievementId);

    void FunButtleClear() { leaveFor(window_name::kMenu); }  ///< Back.
    void FunButtle03() { leaveFor(window_name::kWeapons); }  ///< The weapons.
    void FunButtle04();                                      ///< The "+" beside the gold bars.
    void leaveFor(const std::string& window);

    TopBar topBar_;
    ServiceRecord record_;
    RewardList list_;
    CheckBox tabs_;
};

}  // namespace mg
