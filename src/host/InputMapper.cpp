/*
 * Translates SDL events into numbered fingers for the touch dispatcher, with points converted from
 * window to screen coordinates. Each kind of event has its own handler, and new touches go through
 * one check that they lie on the screen. Space and the right button share one finger, which stays
 * down while either is held. The answer is true only when a finger has just come down.
 */
#include "host/InputMapper.h"

#include <SDL_events.h>

#include "engine/input/TouchDispatcher.h"

namespace mg {
namespace {

constexpr int kMouseFinger = 0;
constexpr int kSecondFinger = 1;
// Real fingers are numbered above the two made-up ones, so that a touch never passes for the mouse
// or the held finger.
constexpr int kFirstRealFinger = 2;

// The half aims at the middle of the pixel. At density 1 without bars, row 0 of a window 600 high
// becomes 599.5, since screen points count from the bottom.
Vec2 screenPoint(const Letterbox& window, int x, int y) {
    return window.toScreen({x + 0.5, y + 0.5});
}

}  // namespace

bool InputMapper::handle(const SDL_Event& event, const Letterbox& window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handleButton(event, window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handleKey(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return handleFinger(event, window);
        case SDL_MOUSEMOTION: touches_.move(kMouseFinger, screenPoint(window, event.motion.x, event.motion.y)); break;
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) break;
            // The release of a held key may go to another window, so the holders are forgotten
            // along with the touches. Otherwise a stale bit would keep the second finger down
            // after the next release.
            holders_ = 0;
            touches_.cancelAll();
            break;
    }
    return false;
}

// A press on the bars beside the screen is dropped. Moves and releases are not checked, so a drag
// may leave the screen and still end.
bool InputMapper::press(int finger, Vec2 point) {
    if (!Rect::of(kScreen).contains(point)) return false;
    touches_.down(finger, point);
    return true;
}

bool InputMapper::handleButton(const SDL_Event& event, const Letterbox& window) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button.button == SDL_BUTTON_RIGHT) return holdSecondFinger(kRightButton, down);
    if (event.button.button != SDL_BUTTON_LEFT) return false;
    const Vec2 point = screenPoint(window, event.button.x, event.button.y);
    if (down) return press(kMouseFinger, point);
    touches_.up(kMouseFinger, point);
    return false;
}

bool InputMapper::handleKey(const SDL_Event& event) {
    if (event.key.repeat != 0) return false;
    const bool down = event.type == SDL_KEYDOWN;
    if (event.key.keysym.sym == SDLK_SPACE) return holdSecondFinger(kSpace, down);
    if (event.key.keysym.sym == SDLK_ESCAPE && !down) hooks_.back();
    return false;
}

bool InputMapper::handleFinger(const SDL_Event& event, const Letterbox& window) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // Only the low 16 bits of the 64-bit id are kept, so that the sum fits an int: id 0 becomes
    // finger 2, and 65535 becomes 65537.
    const int finger = kFirstRealFinger + static_cast<std::uint16_t>(touch.fingerId);
    const Vec2 point = window.toScreen({touch.x * window.surface.width, touch.y * window.surface.height});
    if (event.type == SDL_FINGERDOWN) return press(finger, point);
    if (event.type == SDL_FINGERUP) {
        touches_.up(finger, point);
    } else {
        touches_.move(finger, point);
    }
    return false;
}

// Holders are bits. Space down gives 1 and presses; the right button as well gives 3 and presses
// nothing new; Space up leaves 2, and the finger stays; the button up gives 0 and lifts it where
// it came down. If the game offers no point, nothing is pressed, but the other holder may ask
// again.
bool InputMapper::holdSecondFinger(Holder holder, bool held) {
    holders_ = held ? holders_ | holder : holders_ & ~holder;
    if (holders_ == 0) touches_.up(kSecondFinger, secondPoint_);
    if (!held || touches_.isDown(kSecondFinger)) return false;
    const std::optional<Vec2> point = hooks_.secondFinger();
    if (!point) return false;
    secondPoint_ = *point;
    return press(kSecondFinger, secondPoint_);
}

}  // namespace mg
