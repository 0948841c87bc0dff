/*
 * Feeds hand-made SDL events through an InputMapper into a real engine and checks which touches
 * come out. A listener on the scene and the mapper's back callback append to one string, so a
 * single comparison covers the kind, place and order of all that was heard. Buttons and fingers
 * left down stay down for the next send within a test, and several tests build on that.
 */
#include <SDL_events.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/base/AssetFolder.h"
#include "engine/scene/Node.h"
#include "host/InputMapper.h"
#include "support/CapturedLog.h"

namespace mg {
namespace {

// SDL_Event is a union whose members all begin with the type, so filling in one member also sets
// event.type.
SDL_Event button(Uint32 type, Uint8 which, int x = 0, int y = 0) {
    return {.button = {.type = type, .button = which, .x = x, .y = y}};
}

SDL_Event key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    return {.key = {.type = type, .repeat = repeat, .keysym = {.sym = code}}};
}

// Positions are fractions of the window, bars included, not pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}};
}

class InputMapperTest : public testing::Test {
protected:
    InputMapperTest() {
        const auto note = [this](const char* phase) {
            return [this, phase](const Touch& touch) {
                heard += fmt::format("{} {:.0f},{:.0f}; ", phase, touch.position.x, touch.position.y);
                return true;
            };
        };
        engine.scene().addTouchListener({note("down"), note("move"), note("up"), note("cancel")});
    }

    /// The window shows the screen at twice its size, with a bar of 100 on either side.
    std::string send(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& event : events) input.handle(event, Letterbox({2472, 1280}));
        // Empties the record, so the next call returns only what its own events caused.
        return std::exchange(heard, {});
    }

    // Members are built in this order: the engine needs assets and log, and the mapper needs the
    // engine's touches.
    AssetFolder assets{""};
    CapturedLog log;
    Engine engine{assets, log};
    std::string heard;
    std::optional<Vec2> fireButton = Vec2{1000, 90};
    InputMapper input{engine.touches(), {[this] { return fireButton; }, [this] { heard += "back; "; }}};
};

TEST_F(InputMapperTest, MouseAndFingersLandThroughTheLetterbox) {
    // An x of 50 falls in the left bar, so neither the press nor its release is heard.
    EXPECT_EQ(send({button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 80), button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)}),
              "");
    // x is (300 - 100) / 2 = 100; y counts from the bottom, 640 - 80 / 2 = 600.
    EXPECT_EQ(send({button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 80)}), "down 100,600; ");
    // The mouse is still down here, and finger 0 must not be mistaken for it.
    EXPECT_EQ(send({finger(SDL_FINGERDOWN, 0, 0.5, 0.5), finger(SDL_FINGERDOWN, 1, 0.5, 0.25),
                    finger(SDL_FINGERMOTION, 0, 0.5, 0.75), finger(SDL_FINGERUP, 0, 0.5, 0.75)}),
              "down 568,320; down 568,480; move 568,160; up 568,160; ");
}

TEST_F(InputMapperTest, SpaceAndTheRightButtonShareOneFinger) {
    EXPECT_EQ(
        send({key(SDL_KEYDOWN, SDLK_SPACE), button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), key(SDL_KEYUP, SDLK_SPACE)}),
        "down 1000,90; ");
    // The release must still arrive where the press landed, though the button has gone.
    fireButton.reset();
    EXPECT_EQ(send({button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT)}), "up 1000,90; ");
    EXPECT_EQ(send({key(SDL_KEYDOWN, SDLK_SPACE), key(SDL_KEYUP, SDLK_SPACE)}), "");
}

TEST_F(InputMapperTest, LosingFocusCancelsAndLeavesNoButtonHeld) {
    const SDL_Event focusLost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
    EXPECT_EQ(send({button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), focusLost}), "down 1000,90; cancel 1000,90; ");
    // No release followed the lost focus, yet Space must start a fresh touch.
    EXPECT_EQ(send({key(SDL_KEYDOWN, SDLK_SPACE), key(SDL_KEYUP, SDLK_SPACE)}), "down 1000,90; up 1000,90; ");
}

TEST_F(InputMapperTest, AHeldEscapeGoesBackOnce) {
    EXPECT_EQ(send({key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_ESCAPE, 1), key(SDL_KEYUP, SDLK_ESCAPE)}),
              "back; ");
}

}  // namespace
}  // namespace mg
