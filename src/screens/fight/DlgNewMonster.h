#pragma once

#include "core/Timer.h"
#include "data/raids/Checkpoints.h"
#include "screens/Screen.h"

namespace mg {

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

    /// The battle entry: loads the monsters behind the loading overlay, then enters the chosen checkpoint.
    static void runGame(ScreenContext& game, const PreviewRequest& request);

private:
    void showMonster(const RaidConfig& raid);
    void onTouchEnded();

    PreviewRequest request_;
    bool istouch = false;  ///< Whether this showing has started the entry.
    timer entryWait_;
};

}  // namespace mg
