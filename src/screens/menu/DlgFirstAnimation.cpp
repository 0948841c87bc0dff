/*
 * Plays the intro part by part: an event in the film pauses it, and a timer then starts the next
 * part or, after the last, moves on to the menu. The skip picture takes the same way out, but only
 * the film's own end also destroys the window.
 */
#include "screens/menu/DlgFirstAnimation.h"

#include "core/WindowNames.h"
#include "data/text/Strings.h"
#include "engine/Engine.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/armature/ArmatureNode.h"
#include "engine/draw/TextureCache.h"
#include "engine/widgets/ImageView.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

constexpr Color kShade{0, 0, 0, 128};
constexpr Vec2 kFilmOrigin{-200, -150};
constexpr int kLastPart = 4;
constexpr double kSecondsBetweenParts = 1.5;
constexpr double kSecondsBeforeMenu = 1;

ArmatureNode& addFilm(Node& panel) {
    panel.engine().armatures().load("CUI/Plot/NewAnimation2.armature.json");
    panel.engine().textures().get("CUI/Plot/layers.png")->shrinks = true;
    panel.engine().armatures().preparePictures("NewAnimation2");
    auto& film = panel.add<ArmatureNode>("NewAnimation2");
    film.setName("Film");
    film.setPosition(kFilmOrigin);
    // Kept hidden until show has set it to the first part.
    film.setVisible(false);
    return film;
}

}  // namespace

DlgFirstAnimation::DlgFirstAnimation(ScreenContext& context)
    : Screen(context, "CUI/game/FirstAnimate.json", kShade), film_(addFilm(widget("Panel"))) {
    film_.onFrameEvent([this](const FrameEvent& event) { onFrameEvent(event); });
    auto& skip = widget<ImageView>("Image_21");
    skip.loadTexture(game.strings.folder() + "/ImageView/skip.png");
    skip.onTouch([this](TouchPhase phase, const Touch&) { onLayerTouch(phase); });
}

void DlgFirstAnimation::show() {
    Screen::show();
    playPart(1);
    film_.setVisible(true);
}

void DlgFirstAnimation::onhide(Callback callback) {
    film_.pause();
    Screen::onhide(std::move(callback));
}

void DlgFirstAnimation::playPart(int part) {
    // The part is noted before it plays, because the frame event reads it to decide what follows.
    part_ = part;
    film_.play("Animation" + std::to_string(part));
}

void DlgFirstAnimation::onFrameEvent(const FrameEvent& event) {
    // Other named events in the film are ignored; this one marks the point at which a part is
    // held.
    if (event.name != "lv1") return;
    film_.pause();
    // Parts 1 to 3 lead to the next after 1.5 seconds, and part 4 leads to the menu after 1
    // second.
    if (part_ < kLastPart) {
        view->after(kSecondsBetweenParts, [this] { playPart(part_ + 1); });
        return;
    }
    view->after(kSecondsBeforeMenu, [this] {
        leaveForMenu();
        // Comes last, after the menu is up, because this window may be gone once the call returns.
        game.windows.destroy_window(window_name::kIntro);
    });
}

void DlgFirstAnimation::onLayerTouch(TouchPhase phase) {
    // Only lifting the finger counts, so the other phases of the same touch do not leave a second
    // time.
    if (phase == TouchPhase::Ended) leaveForMenu();
}

void DlgFirstAnimation::leaveForMenu() {
    // The intro is hidden before the menu is shown, which also pauses the film through onhide.
    game.windows.hide_window(window_name::kIntro);
    game.windows.show_window(window_name::kMenu);
}

}  // namespace mg
