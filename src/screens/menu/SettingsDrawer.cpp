/*
 * Runs a drawer that slides over a shade and carries the music and sound switches. slideIn shows
 * the shade and moves the drawer in; Clear moves it out and ends in reset, which hides the shade
 * and returns the state to closed. Starting either slide stops the other, so the two can follow
 * each other in mid-movement. The switches write straight to the user profile, and the exit touch
 * goes to the host first and reaches askToExit only on one particular reply.
 */
#include "screens/menu/SettingsDrawer.h"

#include <utility>

#include "core/AudioManager.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/CheckButton.h"
#include "profile/Compute.h"
#include "profile/UserManager.h"
#include "screens/menu/MenuMusic.h"
#include "ui/GUIbutton.h"
#include "ui/MyText.h"
#include "ui/UiContext.h"

namespace mg {
namespace {

constexpr Vec2 kClosedAt{-203, 268};
constexpr Vec2 kOpenAt{182, 268};  // Its bevel clear of the screen's edge.
// Both places have y 268, so the slide is level: 385 units in 0.2 seconds.
constexpr double kSlideSeconds = 0.2;

}  // namespace

SettingsDrawer::SettingsDrawer(UiContext& game, const Node& layout, std::function<void()> askToExit)
    : game_(game),
      shade_(layout.get<Widget>("DrawerShade")),
      drawer_(shade_.get<Widget>("Drawer")),
      settings_(layout.get<Button>("Settings")),
      close_(shade_.get<Button>("CloseDrawer")),
      musicOff_(drawer_.get<CheckButton>("Music")),
      soundOff_(drawer_.get<CheckButton>("Sound")) {
    for (const auto& [path, key] :
         {std::pair{"MusicRow/Caption", "音乐"}, {"SoundRow/Caption", "声音"}, {"Exit/Caption", "退出"}}) {
        setCaption(game.strings, drawer_.get<Label>(path), key);
    }
    musicOff_.onChange([this](bool off) { switchMusic(!off); });
    soundOff_.onChange([this](bool off) { game_.user.setSoundState(!off); });
    ComponentUtil::createGUIbutton(game, close_, [this] { Clear(); });
    shade_.onTouch([this](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Began) Clear();
    });
    // The reply gets its own copy of askToExit, so the handler still holds one for a later touch.
    drawer_.get<Button>("Exit").onTouch([this, askToExit = std::move(askToExit)](TouchPhase phase, const Touch&) {
        if (phase != TouchPhase::Began) return;
        game_.compute.Exit([askToExit](const std::string& status, const std::string&) {
            if (status == bridge_status::kLeftToGame) askToExit();
        });
    });
    // This may switch the music through switchMusic, so it comes after the switches are bound.
    askHostForMusic();
}

void SettingsDrawer::slideIn() {
    if (std::exchange(open, true)) return;
    shade_.setVisible(true);
    showCloseButton(true);
    // The stored states can change while the drawer is away, as askHostForMusic does, so both
    // ticks are read anew.
    musicOff_.setSelected(!game_.user.getBgSongState());
    soundOff_.setSelected(!game_.user.getSoundState());
    // This also drops the reset waiting at the end of an unfinished slide-out, which would hide
    // the drawer just opened.
    drawer_.stopAllActions();
    drawer_.runAction(act::sequence(act::moveTo(kSlideSeconds, kOpenAt), act::call([this] { open = false; })));
}

void SettingsDrawer::Clear() {
    // The close button doubles as the mark of an open or opening drawer: slideIn shows it and the
    // first Clear hides it, so further touches during the slide-out do nothing.
    if (!close_.isVisible()) return;
    showCloseButton(false);
    drawer_.stopAllActions();
    drawer_.runAction(act::sequence(act::moveTo(kSlideSeconds, kClosedAt), act::call([this] { reset(); })));
}

void SettingsDrawer::reset() {
    // A slide-in cut short by Clear loses its own closing call. Without this line the flag would
    // stay true and slideIn would ignore every later request.
    open = false;
    showCloseButton(false);
    shade_.setVisible(false);
    // A move still running would pull the drawer away from the place set next.
    drawer_.stopAllActions();
    drawer_.setPosition(kClosedAt);
}

void SettingsDrawer::switchMusic(bool on) {
    game_.user.setBgSongState(on);
    if (on) {
        game_.audio.playBackgroundMusic(kMenuMusic, true);
    } else {
        game_.audio.stopBackgroundMusic();
    }
}

void SettingsDrawer::askHostForMusic() {
    // A host that answers wants either the music or the effects, never both.
    const auto choose = [this](bool music) {
        // The loading screen may have started the music already, and the switch alone would not stop it.
        if (music != game_.user.getBgSongState()) switchMusic(music);
        game_.user.setSoundState(!music);
        musicOff_.setSelected(!music);
    };
    // An answer of music stores music on and effects off, and unticks the music switch; the other
    // answer does the reverse.
    game_.compute.SdkMusic([choose] { choose(true); }, [choose] { choose(false); }, {});
}

void SettingsDrawer::showCloseButton(bool shown) {
    close_.setVisible(shown);
    settings_.setVisible(!shown);
}

}  // namespace mg
