#pragma once

#include <vector>

#include "screens/Screen.h"
#include "screens/rewards/AwardDay.h"

namespace mg {

class ScrollView;
class jumpAcrio;

/// "CDLPrompt", the login reward: seven cards, of which the player takes the next one each day. The claim is the only
/// way out. Showing it also starts the daily missions afresh.
class DlgDLPrompt final : public Screen {
public:
    explicit DlgDLPrompt(ScreenContext& context);

    void show() override;
    /// Also lets in the lesson, if any, that the menu beneath has had to hold back.
    void onhide(Callback done) override;

private:
    /// The claim button.
    void FungetButton();
    /// Flies a card's icons to the top bar, and closes the window when they have landed.
    void createParticle(const AwardDay& card);
    void scrollPast(int daysTaken);

    ScrollView& strip_;
    jumpAcrio& flight_;
    std::vector<AwardDay> cards_;
};

}  // namespace mg
