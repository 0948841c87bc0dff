#pragma once

#include <optional>

#include "spare/widgets/MenuButton.h"

namespace mg {

class GameWorld;

/// A button of three pictures or nodes. It clicks while the older settings' effects flag is on.
class ExtPictureItem final : public MenuButton {
public:
    ExtPictureItem(GameWorld& world, const MenuItem::Looks& looks) : MenuButton(looks), world_(world) {}
    /// An empty path falls back on the normal picture.
    ExtPictureItem(GameWorld& world, const std::string& normal, const std::string& selected,
                   const std::string& disabled = {});

    void setID(int id) { ID = id; }
    std::optional<int> getID() const { return ID; }

    // A drag test, for an owner that feeds it touches.
    bool touch_began(double x, double y);
    void touch_moved(double x, double y);
    /// Whether the finger has stayed near where it came down.
    bool getisdown() const { return isdown; }

private:
    void tap() override;

    GameWorld& world_;
    std::optional<int> ID;
    bool isdown = true;
    Vec2 touchBeginPoint;
};

}  // namespace mg
