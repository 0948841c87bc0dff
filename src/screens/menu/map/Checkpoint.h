#pragma once

#include <functional>
#include <string>

#include "screens/menu/map/QelObject.h"

namespace mg {

class ArmatureNode;
class Button;
struct RaidConfig;

/// A story checkpoint's button on the stage map, with a marker in the colour of its kind of raid.
class Checkpoint final : public QelObject {
public:
    using Handler = std::function<void(int checkpoint)>;

    /// Places and hides the button. `onMarked` runs when a tap's animation is over.
    Checkpoint(Button& button, const RaidConfig& raid, Handler onMarked);
    Checkpoint(const Checkpoint&) = delete;
    Checkpoint& operator=(const Checkpoint&) = delete;

    /// Shows or hides the button. Only a shown marker is animated.
    void setOpen(bool open);
    /// Plays the tap's animation, unless it is playing.
    void mark();
    /// Goes back to the idle loop, dropping a tap's animation.
    void rest();

private:
    ArmatureNode& marker_;
    std::string look_;
    Handler funEvent;
    bool bplayRest = false;  ///< True while the tap's animation plays.
};

}  // namespace mg
