#pragma once

#include <optional>
#include <utility>

#include "core/Timer.h"
#include "screens/Screen.h"
#include "screens/common/WindowRoles.h"
#include "screens/tutorial/PointingHand.h"
#include "ui/Mask.h"

namespace mg {

struct NewHandConfig;
struct NewHandStepConfig;
enum class HandSide;
enum class HoleShape;

/// The tutorial and its overlay, "guide". Each step belongs to a window, and starts when that window is shown and
/// the step's conditions hold. The overlay then dims all but one control; a touch there turns the page and reaches
/// the control as well. Steps that wait for something to happen in a fight are found by a poll.
class DlgGuide final : public Screen, public TutorialPoll {
public:
    explicit DlgGuide(ScreenContext& context);

    /// Starts the current step if it belongs to the window that has just been shown.
    static void panduan(ScreenContext& game, const std::string& shownWindow);

    /// Takes a `const NewHandConfig*`, and opens on the page at which the step was left.
    void setshow(std::any pages) override;
    void onhide(Callback done) override;

    /// Starts the poll, unless it runs.
    void openTime();
    bool closeTime() override;

private:
    /// Starts the step if its conditions hold.
    void seek(const NewHandStepConfig& step);
    void updateFunC();                                 ///< One tick of the poll.
    void callBackStar(const NewHandStepConfig& step);  ///< The step's start action.
    void callBackEnd();                                ///< Its end action.

    /// The touch inside the hole.
    void next();
    void showPage();
    /// Once a frame while the overlay is open: gives way to what opened over it, and ends with its fight.
    void watch();
    /// Whether a window or a question was shown over the overlay after it.
    bool covered() const;
    /// Hides the page's spotlight, text and hand until the windows beneath have come in.
    void settle();
    /// Shows the page's spotlight, text and hand.
    void reveal();
    /// Puts the page's text and hand in place.
    void placeCues();
    /// Whether a window beneath is still on its way in, so that the control of the page may not be in its place.
    bool windowArrives() const;
    void showText();
    void pointAt(const Rect& area, HandSide side, HoleShape shape);
    /// Shades the corners of the hole round a round control, as the mask shades what lies beyond it.
    void shadeCorners(const Rect& area, HoleShape shape);
    /// What the hand must leave in sight beside the area: the controls and captions of the windows beneath, and the
    /// page's text; and what it leaves in sight where it can, their icons.
    HandSights sightsBeside(const Rect& area) const;
    /// Puts the hand on one side of the area, and makes it bob.
    void handRunAction(const Rect& area, HandSide side);
    /// Shows the arrows that invite a drag, until the page is turned.
    void add() const { setVisibleImage(true); }
    void setVisibleImage(bool visible) const { widget("Image_36").setVisible(visible); }

    Mask mask_;
    timer poll_;
    PointingHand hand_;
    const NewHandConfig* pages_ = nullptr;
    int page_ = 0;
    bool completed_ = false;
    ActionId watching_ = 0;
    bool inFight_ = false;  ///< Whether the page opened in a fight.
    NodePtr hole_;
    /// Whether the page waits for the windows beneath to come in, and for how many frames it has.
    bool settling_ = false;
    int waited_ = 0;
    bool turned_ = false;          ///< The page was turned by a finger that is still down.
    bool lookForArrival_ = false;  ///< That finger has just let go.
    Callback onRelease_;           ///< Waits for the finger that ended a step to lift.
};

}  // namespace mg
