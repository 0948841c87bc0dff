#include "screens/menu/DlgMainLoading.h"

#include <array>
#include <exception>
#include <string>
#include <utility>

#include "battle/FightAssets.h"
#include "core/AudioManager.h"
#include "core/WindowNames.h"
#include "data/text/Strings.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/RadialProgress.h"
#include "engine/text/Label.h"
#include "engine/widgets/ImageView.h"
#include "profile/UserManager.h"
#include "profile/sdk_test.h"
#include "screens/menu/MenuMusic.h"
#include "ui/Dialage.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

/// So long a silence of the bridge counts as a failed reply.
constexpr double kPatienceSeconds = 5;
constexpr const char* kCountryWithoutReply = "DE";

/// Large pictures that are too slow to decode when a window shows, or that nearly every window has.
constexpr std::array kKeptPictures{
    "Kit/window.png", "Kit/panel.png",      "Kit/topBar.png",         "Kit/backdrop.png",
    "Kit/row.png",    "Kit/titlePlate.png", "ImageView/wq/bench.png", "ImageView/Lottery/cabinet.png"};

}  // namespace

DlgMainLoading::DlgMainLoading(ScreenContext& context)
    : Screen(context, "CUI/game/Loading.json", kBlack.withAlpha(200)),
      ring_(view->add<RadialProgress>("CUI/game/ImageView/ImageView34.png")) {
    ring_.setPosition(widget("Dial").position());
    ring_.setScale(widget("Dial").scaleX());
    showLogo();
}

void DlgMainLoading::show() {
    Screen::show();
    // The first frame is awaited with nothing else to show, so the backdrop need not wait for a quiet one.
    widget<ImageView>("Backdrop").prepare();
    if (!game.sdk.hasBridge()) return onCountry(bridge_status::kFailure, "");
    view->after(kPatienceSeconds, [this] { onCountry(bridge_status::kFailure, ""); });
    game.sdk.send("Utils", "getcountryiso", "", "", "",
                  [this](const std::string& status, const std::string& country) { onCountry(status, country); });
}

void DlgMainLoading::onCountry(const std::string& status, const std::string& country) {
    if (std::exchange(languageChosen_, true)) return;
    game.audio.playBackgroundMusicNoCover(kMenuMusic, true);
    try {
        setLanguage(status == bridge_status::kSuccess ? country : kCountryWithoutReply);
    } catch (const std::exception& exception) {
        // The ring would never start to fill.
        return game.failToOpen(exception);
    }
    loading();
}

void DlgMainLoading::setLanguage(const std::string& country) {
    game.setCountry(country);
    showLogo();
}

void DlgMainLoading::showLogo() {
    widget<ImageView>("ImageView_logo").loadTexture(game.strings.folder() + "/ImageView/logo.png");
}

void DlgMainLoading::loading() {
    loadingUi({window_name::kMenu, window_name::kBriefing, window_name::kMercenaries, window_name::kWeapons,
               window_name::kAchievements, window_name::kShop, window_name::kMissions, window_name::kLoadout});
}

void DlgMainLoading::loadingUi(std::deque<std::string> windowNames) {
    unbuilt_ = std::move(windowNames);
    const int count = static_cast<int>(unbuilt_.size());
    target_ = 100 % count;
    step_ = 100 / count;
    ring_.every(0, [this] { advance(); });
}

void DlgMainLoading::advance() {
    if (percent_ < target_) {
        ring_.setPercent(++percent_);
        widget<Label>("Prent").setText("loading..." + numberText(percent_) + "%");
        keepNextPicture();
    } else if (!unbuilt_.empty()) {
        // Taken off the list first, so that a window that cannot be built is not tried for ever.
        const std::string name = unbuilt_.front();
        unbuilt_.pop_front();
        target_ += step_;
        prebuild(name);
    } else {
        finish();
    }
}

void DlgMainLoading::keepNextPicture() const {
    // Not at once, or the first frame would wait for it.
    constexpr int kFirstPercent = 20;
    if (percent_ < kFirstPercent) return;
    const std::size_t turn = percent_ - kFirstPercent;
    if (turn == kKeptPictures.size()) keepMonsterSheet(game.engine);
    if (turn >= kKeptPictures.size()) return;
    const TexturePtr picture = game.engine.textures().get(std::string("CUI/game/") + kKeptPictures[turn]);
    picture->kept = true;
    picture->shrinks = picture->path().ends_with("window.png");  // Pop-ups zoom in from nothing.
    game.engine.prepare(*picture);
}

void DlgMainLoading::prebuild(const std::string& name) {
    const auto onFailure = [this, &name](const std::exception& exception) {
        if (name == window_name::kMenu || name == firstWindow()) return stop(exception);
        // The player is kept where they are when they open it, and told of it then; for now one line will do.
        game.engine.log().error(exception.what());
        game.engine.log().explain(exception);
    };
    const bool made = game.windows.find_window(name) == nullptr && game.windows.buildWindow(name, onFailure);
    if (made) preparePictures(*game.windows.find_window(name)->view);
}

const char* DlgMainLoading::firstWindow() const {
    if (game.opensTileGame) return window_name::kTileStart;
    return game.user.getFirstGame() ? window_name::kMenu : window_name::kIntro;
}

void DlgMainLoading::stop(const std::exception& exception) {
    unbuilt_.clear();
    ring_.stopAllActions();
    game.failToOpen(exception);
}

void DlgMainLoading::finish() {
    const bool intro = !game.opensTileGame && !game.user.getFirstGame();
    const char* first = firstWindow();
    // Every way leads back to the menu, and the shared prompt is what a fight ends with, so without any of them the
    // player would be stranded.
    try {
        for (const std::string name : {first, window_name::kMenu}) game.windows.create_window(name);
        game.diale.preload();
    } catch (const std::exception& exception) {
        return stop(exception);
    }
    game.windows.hide_window(window_name::kMainLoading);
    if (intro) game.user.setFirstGame(true);
    game.windows.show_window(first);
}

}  // namespace mg
