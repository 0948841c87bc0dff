#include "battle/effects/BloodBar.h"

#include "battle/effects/Feedback.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/LoadingBar.h"

namespace mg {

BloodBar::BloodBar(Node& figure, Vec2 position) : bar_(figure.add<LoadingBar>(kPicture)) {
    bar_.picture().slice = {.left = 5, .right = 5};
    bar_.setSize({50, 5});
    bar_.setPosition(position);
    bar_.setZOrder(kOnFigure + 1);
    bar_.setVisible(false);

    // The whole length in near black, so that a short fill reads as a share of something.
    ImageView& track = bar_.add<ImageView>(kPicture);
    track.picture() = bar_.picture();
    track.setSize(bar_.contentSize());
    track.setPosition(bar_.contentSize().center());
    track.setColor({40, 40, 40});
    track.setZOrder(-1);
}

void BloodBar::flash(double share, double fadeSeconds) {
    bar_.setPercent(100 * share);
    bar_.stopAllActions();
    bar_.setVisible(true);
    bar_.runAction(act::sequence(act::fadeIn(0.01), act::fadeOut(fadeSeconds), act::hide()));
}

}  // namespace mg
