#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "host/Letterbox.h"

union SDL_Event;

namespace mg {

class TouchDispatcher;

/// Turns the desktop's input into touches. The left mouse button and a touch screen are fingers. Play needs two, so
/// Space and the right button are one more, at a point that the game chooses. Escape is the back key.
class InputMapper final {
public:
    struct Hooks {
        std::function<std::optional<Vec2>()> secondFinger;  ///< Where it would come down now, if anywhere.
        std::function<void()> back;
    };

    InputMapper(TouchDispatcher& touches, Hooks hooks) : touches_(touches), hooks_(std::move(hooks)) {}

    /// `window` is measured in the units of mouse events. Answers whether a finger came down: the game should then
    /// step before the next event, or it might never see a short press.
    bool handle(const SDL_Event& event, const Letterbox& window);

private:
    enum Holder : unsigned { kSpace = 1, kRightButton = 2 };

    bool press(int finger, Vec2 point);
    bool handleButton(const SDL_Event& event, const Letterbox& window);
    bool handleKey(const SDL_Event& event);
    bool handleFinger(const SDL_Event& event, const Letterbox& window);
    bool holdSecondFinger(Holder holder, bool held);

    TouchDispatcher& touches_;
    Hooks hooks_;
    unsigned holders_ = 0;
    Vec2 secondPoint_;
};

}  // namespace mg
