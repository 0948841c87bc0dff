#pragma once

#include "screens/Screen.h"

namespace mg {

class ArmatureNode;

/// The record card, "CShare": the lifetime headshot rate with its title, a figure that grows with the fights won,
/// and the player's gun. Any touch closes it.
class DlgShare final : public Screen {
public:
    explicit DlgShare(ScreenContext& context);

    void show() override;

private:
    void showGun();
    void FunButtleClear();

    ArmatureNode& gun_;
};

}  // namespace mg
