#pragma once

#include "core/Timer.h"
#include "screens/Screen.h"

namespace mg {

class ArmatureNode;

/// "CSJPrompt", the level-up reward, which the results show for each level that they have just stored. It pays as it
/// opens, so that the reward is stored together with its level, however the window or the program then ends.
class DlgSJPrompt final : public Screen {
public:
    explicit DlgSJPrompt(ScreenContext& context);

    void show() override;
    void onhide(Callback done) override;

private:
    /// Fills the window for the level on show.
    void initData();
    void showGun();
    void showProp();
    void launchFirework();
    /// Grants the rewards of the level on show, unless they have been granted.
    void get();
    void callBackButton_Ok();
    void callBackButton_Weapon();

    ArmatureNode& gun_;
    Node& sky_;  ///< Holds the fireworks.
    timer fireworks_;
    int level_ = 0;
    int paidLevel_ = 0;
};

}  // namespace mg
