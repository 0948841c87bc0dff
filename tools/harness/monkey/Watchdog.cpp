/*
 * Checks rules that must hold whatever the player does, and throws an Error naming the first one
 * found broken. check() is for each frame and looks at logged errors, sounds, belongings, windows
 * and the fight; checkProfile() reads the whole store and is called separately. Some states are
 * legitimate for a moment during a change of screens, so tolerate() remembers when each began and
 * objects only when it lasts too long. Logged errors arrive through a sink that is installed for
 * the watchdog's lifetime.
 */
#include "harness/monkey/Watchdog.h"

#include <algorithm>
#include <array>

#include "battle/Battle.h"
#include "engine/Engine.h"
#include "engine/base/Error.h"
#include "engine/base/Steps.h"
#include "harness/Harness.h"
#include "profile/UserManager.h"
#include "screens/Screen.h"
#include "ui/Dialage.h"

namespace mg {
namespace {

/// The windows that fill the screen. All others are pop-ups, which need one of these beneath them.
constexpr std::array kScreens{"mainloading", "firstAmin",     "Menu",  "CWq",         "CGetready",
                              "Lottery",     "Mercenary",     "CShop", "CNewMonster", "CGame",
                              "CSettlement", "CJAchievement", "Game",  "mainUI"};

/// The pop-ups that belong to one screen, and must not outlast it.
constexpr auto kAttachments = std::to_array<std::pair<const char*, const char*>>({
    {"CTask", "Menu"},
    {"CRW", "Menu"},
    {"mFree", "Menu"},
    {"CDLPrompt", "Menu"},
    {"CPause", "CGame"},
    {"CShare", "CSettlement"},
    {"CSJPrompt", "CSettlement"},
});

/// The longest change of screens: the preview's closing, a pause, and the loading of a fight.
constexpr double kChangeSeconds = 4;
// Covers the few steps in which two parts of the game may disagree before one catches up with the
// other.
constexpr double kMomentSeconds = 0.1;

void require(bool rule, const std::string& fault) {
    // The message is built by the caller even when the rule holds, which matters for checks made
    // on each frame.
    if (!rule) throw Error(fault);
}

}  // namespace

Watchdog::Watchdog(Harness& harness) : harness_(harness) {
    // The sink only gathers errors, and the throw waits for check(), so that no exception passes
    // through the game's logging code. It holds this pointer, which is why the class cannot be
    // copied.
    sink_ = harness_.log.exchangeSink([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors_.append(line).append("\n");
    });
}

Watchdog::~Watchdog() {
    // Puts the former sink back, since the installed one would otherwise point to a destroyed
    // object. Nested watchdogs must go in reverse order of creation.
    harness_.log.exchangeSink(sink_);
}

void Watchdog::check() {
    // The text is not cleared, so once an error is logged each later check fails too.
    require(errors_.empty(), "the game reported an error:\n" + errors_);
    for (const std::string& sound : harness_.audio.missing()) throw Error("a sound has no file: " + sound);
    checkBelongings();
    checkScreen();
    checkFight();
}

void Watchdog::checkProfile() const {
    const ProfileKeys keys(harness_.context().data);
    for (const auto& [key, rule] : keys.numbers) {
        const std::int64_t value = std::get<std::int64_t>(harness_.store->read(key).value());
        // Both bounds are allowed values.
        require(value >= rule.min && value <= rule.max, key + " is out of range: " + std::to_string(value));
    }
    // Reading a list that breaks its rule logs an error, which the next check finds.
    for (const auto& list : keys.lists) harness_.context().user.getCharts(list.first);
}

void Watchdog::checkBelongings() const {
    for (const std::string key : {"Money", "Gold", "Grenade", "kit"}) {
        require(std::get<std::int64_t>(harness_.store->read(key).value()) >= 0, key + " is negative");
    }
    const UserManager& user = harness_.context().user;
    const List<int> slots = user.getScendGunLock();
    for (const int gunId : slots) {
        // Id 0 is an empty slot, and several slots may be empty at once without counting as
        // duplicates.
        if (gunId == 0) continue;
        require(std::ranges::count(slots, gunId) == 1, "the same gun is in both slots");
        require(user.getLock().at(gunId) > 0, "a slot holds a gun that is not owned");
    }
}

void Watchdog::checkScreen() {
    const std::vector<std::string> windows = harness_.windows();
    windowsSeen_.insert(windows.begin(), windows.end());
    const auto screens = std::ranges::count_if(kScreens, [this](const char* name) { return harness_.shows(name); });
    // No screen at all may last as long as the slowest change of screens, whereas two at once are
    // accepted for only a tenth of a second.
    tolerate(screens == 0, kChangeSeconds, "the screen is blank");
    tolerate(screens > 1, kMomentSeconds, "two screens show at once");
    for (const auto& [popUp, screen] : kAttachments) {
        // There is no grace here: a pop-up has to be gone by the first check without its screen.
        if (harness_.shows(popUp)) require(harness_.shows(screen), popUp + std::string(" shows without ") + screen);
    }
}

void Watchdog::checkFight() {
    const ScreenContext& game = harness_.context();
    const bool inFight = game.battle.scene.inFight();
    // The two directions have different limits: a fight may outlast its HUD only by a window's
    // closing time, but the HUD may wait as long as a fight takes to load.
    tolerate(inFight && !harness_.shows("CGame"), Dlgbase::kClosingSeconds, "a fight goes on without its HUD");
    tolerate(!inFight && harness_.shows("CGame"), kChangeSeconds, "the HUD shows without a fight");

    const bool fighting = game.battle.scene.phase() == FightPhase::Fighting;
    // Either the pause menu or an open question has to stop the fight.
    const bool held = harness_.shows("CPause") || game.diale.isAsking();
    const bool paused = game.battle.manager.paused();
    tolerate(fighting && held && !paused, kMomentSeconds, "the fight runs under the pause menu or a question");
    // The guide also holds a fight legitimately, so a pause counts as stuck only when none of the
    // three is there to end it.
    tolerate(fighting && paused && !held && !harness_.shows("guide"), kChangeSeconds, "nothing can resume the fight");
}

void Watchdog::tolerate(bool state, double seconds, const std::string& fault) {
    if (!state) {
        // Forgetting the start means that only an unbroken stretch counts, and short spells do not
        // add up.
        since_.erase(fault);
        return;
    }
    const std::int64_t now = harness_.game().engine().stepCount();
    // try_emplace() keeps the step stored first, so the age grows from there. With a limit of 6
    // steps, a state first seen at step 100 passes at 106 and fails at 107. The fault's text is
    // the key, so each tolerated state needs its own constant wording.
    require(now - since_.try_emplace(fault, now).first->second <= stepsFor(seconds), fault);
}

}  // namespace mg
