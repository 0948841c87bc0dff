#pragma once

#include "engine/input/TouchListener.h"
#include "screens/Screen.h"

namespace mg {

class ArmatureNode;
struct FrameEvent;

/// The intro of the first launch ("firstAmin"): a film in four parts, each held for a moment on its last frame,
/// which ends in the main menu. A skip picture leads there at any time.
class DlgFirstAnimation final : public Screen {
public:
    explicit DlgFirstAnimation(ScreenContext& context);

    void show() override;
    /// Also gives back the memory of the film's pictures, which no other window uses.
    void onhide(Callback callback) override;

private:
    void playPart(int part);
    void onFrameEvent(const FrameEvent& event);
    /// A touch on the skip picture.
    void onLayerTouch(TouchPhase phase);
    void leaveForMenu();

    ArmatureNode& film_;
    int part_ = 1;
};

}  // namespace mg
