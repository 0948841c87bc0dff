#include "app/Game.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "app/GameStateManager.h"
#include "app/RegisteredBattleWindows.h"
#include "battle/Battle.h"
#include "core/GameWorld.h"
#include "core/WindowNames.h"
#include "data/TotalData.h"
#include "data/text/Strings.h"
#include "engine/Engine.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/platform/Store.h"
#include "engine/text/Fonts.h"
#include "profile/Compute.h"
#include "profile/Deals.h"
#include "profile/GameCom.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "screens/tutorial/DlgGuide.h"
#include "ui/Dialage.h"
#include "ui/GameUIManager.h"

namespace mg {
/// Each manager stands after those that it uses, and so ends before them.
struct Game::Managers {
    explicit Managers(const Platform& host) : platform(host) {
        user.onMusicSwitched = [this](bool on) { world.audio.set_is_play_music(on); };
        user.onSoundSwitched = [this](bool on) { world.audio.set_play_sound_effect(on); };
        ledger.onOffer = [this](const CurrencyOffer& offer) { diale.offer(offer); };
        windows.afterShow = [this](const std::string& name) { DlgGuide::panduan(context, name); };
        context.setCountry = [this](const std::string& country) { setCountry(country); };
        context.quit = [this] { hasQuit = true; };
        context.fail = [this](const std::string& reason) {
            failure = reason;
            hasQuit = true;
        };
        context.opensTileGame = platform.opensTileGame;
    }

    // The scene's call-backs refer to the managers, so it goes first.
    ~Managers() { engine.clear(); }
    Managers(const Managers&) = delete;
    Managers& operator=(const Managers&) = delete;

    void setCountry(const std::string& country) {
        strings.setCountry(country);
        engine.fonts().setLanguage(strings.current().code);
        tables.localize(strings);
    }

    /// A store that cannot be written is tried again at every step, but reported only once, and the player is told
    /// once that their progress is not being saved.
    void commit() {
        try {
            platform.store.commit();
            saveFailed = false;
            untoldSaveFailure.reset();
        } catch (const std::exception& exception) {
            if (std::exchange(saveFailed, true)) return;
            platform.log.report(exception);
            untoldSaveFailure = saveNotice("saving.failed", exception);
        }
    }

    /// The notice waits for any prompt to go, and for a moment when it stands in no fight's way.
    void tellOfSaving() {
        if (!untoldSaveFailure || (battle.scene.inFight() && !battle.manager.paused())) return;
        if (diale.setDiaDig(Dialage::kNotice, {.text = *untoldSaveFailure})) untoldSaveFailure.reset();
    }

    /// A caption that says, in the player's language, what kept the store from saving.
    std::string saveNotice(std::string_view key, const std::exception& failure) const {
        constexpr std::array kCauses{"saving.diskFull", "saving.inUse", "saving.refused"};
        const auto* saving = dynamic_cast<const SaveError*>(&failure);
        const SaveError::Cause cause = saving != nullptr ? saving->cause() : SaveError::Cause::Refused;
        return fmt::format(fmt::runtime(strings.named(key)),
                           strings.named(kCauses.at(static_cast<std::size_t>(cause))));
    }

    Platform platform;
    Engine engine{platform.assets, platform.log, platform.renderer};
    GameWorld world{engine, platform.audio, platform.store};
    Strings strings{platform.assets};
    TotalData tables;
    UserManager user{platform.store, tables, platform.calendar, platform.log};
    sdk_test sdk{platform.bridge};
    Compute compute{sdk, tables, strings};
    GameCom ledger{user, tables, compute};
    GameDataManager progress{user, tables};
    Deals deals{user, tables, ledger, progress};
    Dialage diale{context};
    GameUIManager windows{engine};
    RegisteredBattleWindows battleWindows{windows};
    Battle battle{{engine, platform.random, world, tables, strings, user, progress, battleWindows}};
    ScreenContext context{{engine, world, world.audio, platform.random, strings, tables, user, progress, ledger, deals,
                           compute, sdk, windows, diale},
                          battle};
    GameStateManager states{context};
    bool hasQuit = false;
    std::optional<std::string> failure;
    bool saveFailed = false;
    std::optional<std::string> untoldSaveFailure;
};

Game::Game(const Platform& platform) {
    try {
        managers_ = std::make_unique<Managers>(platform);
        managers_->states.init(engine().scene());
        managers_->states.set_state("loading");
    } catch (const AssetError&) {
        // A damaged or missing file is the player's to mend, and its one line says which: no stack trace.
        throw;
    } catch (const std::exception& exception) {
        platform.log.report(exception);
        throw;
    }
}

Game::~Game() = default;

void Game::step() {
    engine().step();
    managers_->commit();
    managers_->tellOfSaving();
}

void Game::releaseKey(Key key) {
    if (managers_->diale.isAsking() || managers_->windows.get_win_status(window_name::kTutorial)) return;
    managers_->world.game_KeypadMainLayer.onKeyReleased(key);
}

std::optional<Vec2> Game::secondFinger() const {
    // The tutorial's overlay decides for itself which touches reach the window under it.
    std::vector<std::string> visible = managers_->windows.get_all_inshow();
    std::erase(visible, window_name::kTutorial);
    if (visible.empty() || managers_->diale.isShown()) return std::nullopt;
    return managers_->windows.find_window(visible.back())->secondFinger();
}

bool Game::hasQuit() const {
    return managers_->hasQuit;
}

const std::optional<std::string>& Game::failure() const {
    return managers_->failure;
}

void Game::close() {
    managers_->windows.notifyQuit();
    managers_->commit();
}

std::string Game::lostProgress(const std::exception& failure) const {
    return managers_->saveNotice("saving.lost", failure);
}

Engine& Game::engine() const {
    return managers_->engine;
}

ScreenContext& Game::context() const {
    return managers_->context;
}

GameStateManager& Game::states() const {
    return managers_->states;
}

}  // namespace mg
