#pragma once

#include <string>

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

    void show() override;

private:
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
    /// The "+" beside the gold bars.
    void FunButtle04();
    void leaveFor(const std::string& window);

    TopBar topBar_;
    ServiceRecord record_;
    RewardList list_;
    CheckBox tabs_;
};

}  // namespace mg
