#pragma once

#include "screens/Screen.h"
#include "screens/rewards/RewardList.h"
#include "ui/FlyDispManager.h"

namespace mg {

struct OverseasConfig;

/// "mFree", the free offers, over the main menu: social actions that pay once the native bridge reports success. That
/// answer may come at any time, also twice or after the window has closed; an offer pays only while it is open.
class DlgFree final : public Screen {
public:
    explicit DlgFree(ScreenContext& context);

    void show() override;
    void onhide(Callback done) override;

private:
    void ButtonClear();
    /// Picks the offers to list, and refreshes every row.
    void setscrollview();
    bool isOpen(int offerId) const;
    void claim(const OverseasConfig& offer);
    void grant(int offerId);

    Node& panel_;
    FlyDispManager slide_;
    RewardList list_;
};

}  // namespace mg
