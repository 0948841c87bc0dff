#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"

namespace mg {

class Engine;
class Node;
class Sprite;
struct Touch;

/// The scene picture, which a finger drags about under the crosshair at the screen's centre. Everything that
/// stands in a fight is a child of the picture and lives in its unscaled pixels.
class Stage final {
public:
    explicit Stage(Engine& engine);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// Shows a picture on `parent`, centred and cleared of what the last fight left on it.
    void show(Node& parent, const std::string& picturePath);
    void hide();

    Node& picture() const;
    Size size() const;

    /// How many pixels the picture moves for each pixel that the finger does.
    double dragFactor() const { return dragFactor_; }
    void setDragFactor(double factor) { dragFactor_ = factor; }

    /// The point of the picture that lies under a point of the screen.
    Vec2 toPicture(Vec2 screenPoint) const;
    Vec2 toScreen(Vec2 picturePoint) const;
    Vec2 underCrosshair() const { return toPicture(kScreen.center()); }

    /// Rattles the picture for a third of a second, and leaves it where it was.
    void shake();

private:
    void listenForDrags();
    void drag(const Touch& touch);

    std::shared_ptr<Node> layer_;
    Sprite& picture_;
    double dragFactor_ = 1;
    bool dragging_ = false;
};

}  // namespace mg
