#pragma once

#include "screens/Screen.h"
#include "screens/rewards/RewardList.h"

namespace mg {

/// "CRW", the daily missions, over the main menu. It shows each mission at its current stage; a claim pays that stage
/// and moves on to the next. The counting is GameDataManager's.
class DlgRW final : public Screen {
public:
    explicit DlgRW(ScreenContext& context);

    void show() override;

private:
    /// Picks the missions to list, and refreshes every row.
    void Setscrollview();
    /// Refreshes one row.
    void Updata(int missionId);
    void claim(int missionId);
    /// The close button.
    void FunButtleClear();

    RewardList list_;
};

}  // namespace mg
