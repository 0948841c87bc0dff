/*
 * Drives one checkpoint's button and its marker, which has a tap animation ending in "_01" and an
 * idle one ending in "_02". mark starts the first, and its frame event brings back the second and
 * hands the id to funEvent. A rest or setOpen in between drops the tap, and funEvent is not
 * called.
 */
#include "screens/menu/map/Checkpoint.h"

#include <utility>

#include "data/raids/RaidConfig.h"
#include "engine/armature/ArmatureNode.h"
#include "engine/base/NumberText.h"
#include "engine/widgets/Button.h"

namespace mg {
namespace {

/// An event from this frame on ends the tap's animation.
constexpr int kMarkedFrame = 20;

std::string lookOf(RaidType type) {
    if (type == RaidType::Bonus) return "greed";
    return type == RaidType::Normal ? "yellow" : "red";
}

}  // namespace

Checkpoint::Checkpoint(Button& button, const RaidConfig& raid, Handler onMarked)
    : QelObject(button, raid.id),
      marker_(button.add<ArmatureNode>("jsdtgk")),
      look_(lookOf(raid.raidType)),
      funEvent(std::move(onMarked)) {
    button.setName("Checkpoint" + numberText(id));
    setPosition({static_cast<double>(raid.mainPonit.x), static_cast<double>(raid.mainPonit.y)});
    setOpen(false);
    marker_.setName("Marker");
    marker_.setPosition(button.contentSize().center());
    marker_.onFrameEvent([this](const FrameEvent& event) {
        if (event.currentFrame < kMarkedFrame) return;
        const bool wasTapped = bplayRest;
        // rest clears bplayRest, so the flag is read beforehand.
        rest();
        if (wasTapped) funEvent(id);
    });
}

void Checkpoint::setOpen(bool open) {
    setMyVisible(open);
    rest();
}

void Checkpoint::mark() {
    if (!std::exchange(bplayRest, true)) marker_.play(look_ + "_01");
}

void Checkpoint::rest() {
    bplayRest = false;
    marker_.play(look_ + "_02");
    // play has just started the animation, so a hidden marker is paused after it.
    if (!view.isVisible()) marker_.pause();
}

}  // namespace mg
