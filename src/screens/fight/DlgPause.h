#pragma once

#include <vector>

#include "screens/Screen.h"

namespace mg {

class Slider;

/// The pause menu, "CPause": resume, quit, the two sound switches and the aiming sensitivity. Whoever shows it has
/// paused the fight already.
class DlgPause final : public Screen {
public:
    explicit DlgPause(ScreenContext& context);

    void show() override;
    /// Stores the sensitivity at once, so that the fight resumes with it.
    void onhide(Callback done) override;

private:
    struct Control {
        Node* node;
        Vec2 home;
    };

    void initBtnPause();
    void inittext();
    /// The entrance: the controls slide in one after another, and the slider follows.
    void setShowUI();
    void switchMusic(bool on);
    /// Quits the fight, which pays nothing.
    void FunButtleClear();
    /// Resumes the fight.
    void FunButtle04();

    Slider& slider_;
    std::vector<Control> controls_;  ///< In the order of their entrance.
};

}  // namespace mg
