#pragma once

#include "core/Timer.h"
#include "data/raids/Checkpoints.h"
#include "screens/Screen.h"

namespace mg {

class ArmatureNode;
struct RaidConfig;

/// The raid that is about to be fought.
struct PreviewRequest {
    const RaidConfig* raid = nullptr;
    RaidMode mode = RaidMode::Story;
};

/// The monster preview, "CNewMonster": it introduces a raid's new enemy until a touch or for five seconds, and
/// then starts the fight. It is shown with a PreviewRequest.
class DlgNewMonster final : public Screen {
public:
    explicit DlgNewMonster(ScreenContext& context);

    void show() override;
    void onhide(Callback done) override;

    /// Builds the windows on the way into the raid's fight and out of it, and reads every file of the fight, before
    /// anything is spent on it. When one is damaged, the error goes to the error hook, a toast tells the player, and
    /// the answer is false.
    static bool canStart(ScreenContext& game, const RaidConfig& raid);

    /// The battle entry: loads the monsters behind the loading overlay, then enters the chosen checkpoint. A
    /// picture that turns out damaged only now refuses the fight too, and leads back to the menu.
    static void runGame(ScreenContext& game, const PreviewRequest& request);

private:
    void showMonster(const RaidConfig& raid);
    void standOnShadow(const ArmatureNode& model);
    void onTouchEnded();

    PreviewRequest request_;
    bool istouch = false;  ///< Whether this showing has started the entry.
    timer entryWait_;
};

}  // namespace mg
