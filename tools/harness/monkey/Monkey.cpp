/*
 * Plays the game at random by drawing one weighted deed after another and performing it through
 * touches, keys and relaunches. Nearly all time passes in wait(), which steps the game a frame at
 * a time and gives the bridge and the watchdog their turn; only the bot in fightWell() steps on
 * its own. The random source is shared with the bridge, so one seed governs both. Deeds are noted
 * in a short diary, which play() adds to the message when a fault stops the run.
 */
#include "harness/monkey/Monkey.h"

#include <algorithm>
#include <array>

#include "battle/Battle.h"
#include "engine/Engine.h"
#include "engine/base/Error.h"
#include "engine/input/TouchDispatcher.h"
#include "harness/Bot.h"
#include "harness/Harness.h"
#include "harness/monkey/WayBack.h"
#include "host/HeadlessDisplay.h"
#include "screens/Screen.h"

namespace mg {
namespace {

constexpr int kFirstFinger = 1;
// Used only for holding, so that taps and drags with the first finger can happen while it is down.
constexpr int kSecondFinger = 2;
constexpr Rect kTileBoard{0, 0, 580, 580};
/// The tutorial rightly holds a fight until the finger lifts, which the watchdog would take for a frozen one.
constexpr int kLongestHold = 180;
constexpr int kFramesBetweenDrawings = 500;
// Older lines are dropped, so a fault's story covers just the last 40 notes.
constexpr std::size_t kDiaryLength = 40;

/// Controls that lead towards a fight. Left to chance, the monkey would seldom find them all in a row.
bool leadsToAFight(const ShownWidget& shown) {
    return shown.path.find("Checkpoint") != std::string::npos || shown.path.ends_with("Accept") ||
           shown.path.ends_with("ImageView_bg/Button_01");
}

}  // namespace

Monkey::Monkey(Harness& harness, std::uint64_t seed)
    : harness_(harness), random_(seed), watchdog_(harness), bridge_(harness, random_) {}

void Monkey::play(int frames) {
    try {
        // The end is relative to frame_, so repeated calls carry on from where the last one
        // stopped. A deed is never cut short, which is why more frames than asked may be played.
        for (const int end = frame_ + frames; frame_ < end;) act();
        walkBack();
    } catch (const std::exception& fault) {
        // Noted before the story is built, so that its last line tells the frame and the windows
        // at the moment of the fault.
        note("stop");
        std::string story = std::string(fault.what()) + ", after:";
        for (const std::string& line : diary_) story += "\n  " + line;
        throw Error(story);
    }
}

void Monkey::act() {
    struct Deed {
        int perThousand;
        void (Monkey::*perform)();
    };
    // The weights must add up to 1000, or a high roll would run past the end of the table and the
    // result of the search could not be dereferenced.
    static constexpr auto kDeeds = std::to_array<Deed>({
        {450, &Monkey::tap},
        {20, &Monkey::drum},
        {70, &Monkey::doubleTap},
        {90, &Monkey::tapWithBoth},
        {40, &Monkey::hold},
        {80, &Monkey::letGo},
        {70, &Monkey::drag},
        {25, &Monkey::pressBack},
        {80, &Monkey::idle},
        {60, &Monkey::fightWell},
        {5, &Monkey::loseFocus},
        {3, &Monkey::changeDate},
        {3, &Monkey::relaunch},
        {4, &Monkey::walkBack},
    });
    // Each weight is taken off until nothing is left. A roll of 500 becomes 50 after tap, 30 after
    // drum and -40 after doubleTap, which is therefore performed.
    int roll = random_.between(1, 1000);
    (this->*std::ranges::find_if(kDeeds, [&roll](const Deed& deed) {
                return (roll -= deed.perThousand) <= 0;
            })->perform)();
    wait(random_.between(0, chance(70) ? 8 : 45));
    // Only a launch leads back into the side game.
    if (harness_.context().opensTileGame && harness_.shows("Menu") && chance(20)) relaunch();
}

void Monkey::tap() {
    const Spot spot = pickSpot();
    note("tap " + spot.name);
    tapAt(spot.point);
}

void Monkey::doubleTap() {
    const Spot spot = pickSpot();
    note("double tap " + spot.name);
    tapAt(spot.point);
    wait(random_.between(0, 10));
    // Goes to the same point even if the first tap has changed what lies there.
    tapAt(spot.point);
}

void Monkey::drum() {
    note("drum");
    // It takes many taps on the side game's tiles to reach the end of a level.
    const std::vector<std::string> windows = harness_.windows();
    const bool onTiles = harness_.shows("Game");
    // Stops as soon as the set of open windows changes, so that the rest of a long series does not
    // land on a different window.
    for (int taps = random_.between(5, onTiles ? 3000 : 20); taps > 0 && harness_.windows() == windows; --taps) {
        tapAt(pointIn(onTiles ? kTileBoard : Rect::of(kScreen)));
        wait(random_.between(1, 6));
    }
}

void Monkey::tapWithBoth() {
    // The second finger stays down during the whole tap, unless a wait in between relaunches the
    // game or loses it.
    hold();
    wait(random_.between(0, 2));
    tap();
    wait(random_.between(0, 2));
    letGo();
}

void Monkey::hold() {
    // The second finger may still be down from an earlier deed, and has to come up before it goes
    // down elsewhere.
    letGo();
    const Spot spot = pickSpot();
    note("hold " + spot.name);
    held_ = spot.point;
    heldSince_ = frame_;
    touches().down(kSecondFinger, held_);
}

void Monkey::letGo() {
    // Asks the dispatcher instead of keeping a flag, because loseFocus() cancels touches without
    // telling this class. It also makes the call harmless when no finger is down.
    if (!touches().isDown(kSecondFinger)) return;
    note("let go");
    touches().up(kSecondFinger, held_);
}

void Monkey::drag() {
    const Spot from = pickSpot();
    const Vec2 to = pointIn(Rect::of(kScreen));
    const int moves = random_.between(1, 15);
    note("drag " + from.name);
    touches().down(kFirstFinger, from.point);
    for (int move = 1; move <= moves; ++move) {
        wait(1);
        // Moves in equal parts, one per frame: with four moves the finger is at a quarter, half,
        // three quarters and finally the target, where it is lifted.
        touches().move(kFirstFinger, from.point + (to - from.point) * move / moves);
    }
    touches().up(kFirstFinger, to);
}

void Monkey::pressBack() {
    note("back key");
    harness_.game().releaseKey(Key::Back);
}

void Monkey::idle() {
    wait(random_.between(30, 150));
}

/// Senseless touches win no fight, and what follows a win needs playing with too.
void Monkey::fightWell() {
    constexpr int kFramesBetweenLooks = 20;
    // Outside a fight this deed does nothing, not even a note.
    if (!harness_.context().battle.scene.inFight()) return;
    note("fight well");
    for (int looks = random_.between(10, 300); looks > 0; --looks) {
        const int played = Bot(harness_, {.buysAmmunition = true}).play(kFramesBetweenLooks);
        // The bot's frames do not pass through wait(), so they are added here. The single frame
        // waited after each look lets the bridge and the watchdog catch up.
        frame_ += played;
        wait(1);
        // A bot that returns early has no more to play.
        if (played < kFramesBetweenLooks) return;
    }
}

void Monkey::loseFocus() {
    note("lose focus");
    touches().cancelAll();
}

void Monkey::changeDate() {
    note("change the date");
    // Day 366 is included for leap years.
    harness_.calendar.setDayOfYear(random_.between(1, 366));
}

void Monkey::relaunch() {
    const bool crashes = chance(40);
    note(crashes ? "crash and relaunch" : "relaunch");
    if (crashes) harness_.kill();
    harness_.launch();
    // Requests of the ended game must not be answered to the new one.
    bridge_.forget();
    // Needs the launched game's context, and so checks the stored values as they are after the
    // restart, crash or not.
    watchdog_.checkProfile();
}

void Monkey::walkBack() {
    letGo();
    note("walk back");
    // The way back taps and waits through the monkey's own methods, so its frames are counted and
    // watched like any others.
    WayBack(harness_, {[this](Vec2 point) { tapAt(point); }, [this](int frames) { wait(frames); }}).walk();
    watchdog_.checkProfile();
    // checkProfile() may only have caused an error to be logged; this frame's check() turns it
    // into a fault.
    wait(1);
    note("arrive");
}

Monkey::Spot Monkey::pickSpot() {
    if (const auto hole = tutorialHole(harness_); hole && chance(50)) return {"the tutorial's hole", *hole};
    // The side game's tiles are no widgets, and its few buttons end the game all too soon.
    const bool onTiles = harness_.windows() == std::vector<std::string>{"Game"};
    const std::vector<Spot> spots = chance(onTiles ? 5 : 88) ? controls() : std::vector<Spot>();
    // No controls, whether by chance or because none can be reached, leads to a random point
    // below.
    if (!spots.empty()) return spots.at(random_.between(0, static_cast<int>(spots.size()) - 1));
    const Vec2 point = pointIn(Rect::of(kScreen));
    return {std::to_string(static_cast<int>(point.x)) + " " + std::to_string(static_cast<int>(point.y)), point};
}

std::vector<Monkey::Spot> Monkey::controls() const {
    constexpr int kFightBias = 5;
    std::vector<Spot> spots;
    std::string window;
    for (const ShownWidget& shown : harness_.widgets()) {
        const Widget& widget = *shown.widget;
        const Vec2 centre = widget.worldBox().center();
        // Filtering comes before the change of window is noticed, so a top window without a usable
        // control does not hide the controls beneath it.
        if (!widget.isTouchEnabled() || !widget.receivesTouches()) continue;
        if (!Rect::of(kScreen).contains(centre) || !widget.hitTest(centre)) continue;
        // Windows come bottom first. One draw in a few should still reach for what lies beneath the top one.
        if (std::exchange(window, shown.window) != shown.window && frame_ % 5 != 0) spots.clear();
        // Repeated entries act as weight: beside five ordinary controls, one that leads to a fight
        // is drawn half the time.
        spots.insert(spots.end(), leadsToAFight(shown) ? kFightBias : 1, {shown.window + " " + shown.path, centre});
    }
    return spots;
}

Vec2 Monkey::pointIn(const Rect& area) {
    // Braces evaluate from left to right, so x is always drawn before y and a seed gives the same
    // point again.
    return {area.x + area.width * random_.fraction(), area.y + area.height * random_.fraction()};
}

void Monkey::tapAt(Vec2 point) {
    touches().down(kFirstFinger, point);
    // With no frames between, press and release reach the game within the same step.
    wait(random_.between(0, 3));
    touches().up(kFirstFinger, point);
}

void Monkey::wait(int frames) {
    for (; frames > 0; --frames) {
        if (const std::string answer = bridge_.tick(); !answer.empty()) note(answer);
        // Checked on each frame, so the limit also ends a hold in the middle of another deed.
        if (frame_ - heldSince_ > kLongestHold) letGo();
        harness_.step();
        if (++frame_ % kFramesBetweenDrawings == 0 && harness_.draws())
            harness_.display().draw(harness_.game().engine());
        harness_.audio.takeStarted();
        watchdog_.check();
        // Comes after the check, so the frame in which the game quit is still judged.
        if (harness_.game().hasQuit()) relaunch();
    }
}

void Monkey::note(const std::string& deed) {
    std::string line = std::to_string(frame_) + " [";
    // Windows can be listed only while a game runs. A line reads like "1200 [ Menu prompt ] back
    // key".
    if (harness_.isRunning()) {
        for (const std::string& window : harness_.windows()) line += " " + window;
        if (harness_.promptShows()) line += " prompt";
    }
    diary_.push_back(line + " ] " + deed);
    if (diary_.size() > kDiaryLength) diary_.pop_front();
}

TouchDispatcher& Monkey::touches() const {
    // Fetched anew at each use, so a gesture that spans a relaunch ends in the game that is then
    // running.
    return harness_.game().engine().touches();
}

}  // namespace mg
