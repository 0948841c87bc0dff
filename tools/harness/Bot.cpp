#include "harness/Bot.h"

#include <algorithm>

#include "battle/Battle.h"
#include "battle/enemies/Projectile.h"
#include "battle/shooting/Hero.h"
#include "data/TotalData.h"
#include "engine/Engine.h"
#include "engine/base/Error.h"
#include "engine/input/TouchDispatcher.h"
#include "harness/Harness.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "screens/fight/DlgGame.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

constexpr int kAimingFinger = 90;
constexpr int kFiringFinger = 91;
constexpr int kButtonFinger = 92;

/// The part of the screen that is free of buttons, and in which the aiming thumb stays.
constexpr Rect kThumbPad{5, 5, 380, 380};
/// Finger pixels a frame: a brisk swipe.
constexpr double kThumbSpeed = 20;
/// How near, in picture pixels, the crosshair must be to its mark before the bot fires.
constexpr double kOnTarget = 6;

// Urgency is measured in picture pixels of the way to the player.
constexpr double kMissileUrgency = 1000;
constexpr double kLoyalty = 60;       ///< For the present target, so that the aim does not flit about.
constexpr double kSwingCost = 0.08;   ///< For each pixel between the crosshair and the target.
constexpr double kToughnessCost = 3;  ///< For each shot that the target can still take,
constexpr double kToughest = 150;     ///< up to this much, so that a boss waits only while others are near.

constexpr double kLowHealth = 35;

bool isMissile(const BattleTarget& target) {
    return dynamic_cast<const Projectile*>(&target) != nullptr;
}

}  // namespace

Bot::Bot(Harness& harness, BotHabits habits) : harness_(harness), battle_(harness.context().battle), habits_(habits) {}

int Bot::play(int frames) {
    int played = 0;
    for (; played < frames && canPlay(); ++played) {
        if (battle_.manager.paused()) {
            liftFingers();
        } else {
            think();
        }
        harness_.step();
    }
    liftFingers();
    return played;
}

bool Bot::canPlay() const {
    return battle_.scene.inFight() && !harness_.promptShows() && !harness_.shows("guide") && !harness_.shows("CPause");
}

void Bot::think() {
    // The buttons are not yet in their places while the HUD grows.
    if (hud().view->scaleX() < 1) return;
    const BattleTarget* target = chooseTarget();
    lookAfterSupplies(target == nullptr);
    if (target == nullptr) return holdFire(habits_.holdsFire);

    const Vec2 mark = withinReach(lead(*target) + tremor());
    dragTowards(mark);
    holdFire(habits_.holdsFire || (battle_.scene.stage().underCrosshair() - mark).length() < kOnTarget);
}

const BattleTarget* Bot::chooseTarget() const {
    const Vec2 crosshair = battle_.scene.stage().underCrosshair();
    const double harm = battle_.manager.get_hero()->properties().harm;
    const bool allFly = battle_.scene.fuben_Type() == RaidMode::Bonus;

    const BattleTarget* best = nullptr;
    double bestUrgency = 0;
    for (const BattleTarget* target : battle_.manager.targets()) {
        if (target->blood() <= 0 || target->isDying()) continue;
        const Vec2 mark = withinReach(target->aimPoint());
        if (mark != target->aimPoint() && !target->isBeShoot(mark)) continue;

        double urgency = -(mark - crosshair).length() * kSwingCost;
        urgency -= std::min(target->blood() / harm * kToughnessCost, kToughest);
        if (target->m_id == targetId_) urgency += kLoyalty;
        if (!allFly) urgency += isMissile(*target) ? kMissileUrgency : -target->get_position().y;
        if (best == nullptr || urgency > bestUrgency) {
            best = target;
            bestUrgency = urgency;
        }
    }
    return best;
}

Vec2 Bot::withinReach(Vec2 point) const {
    const Stage& stage = battle_.scene.stage();
    const Vec2 margin = stage.underCrosshair() - stage.toPicture({0, 0});
    return {std::clamp(point.x, margin.x, stage.size().width - margin.x),
            std::clamp(point.y, margin.y, stage.size().height - margin.y)};
}

Vec2 Bot::lead(const BattleTarget& target) {
    const Vec2 drift = target.m_id == targetId_ ? target.get_position() - targetWas_ : Vec2{};
    targetId_ = target.m_id;
    targetWas_ = target.get_position();
    return target.aimPoint() + drift;
}

/// Two slow swings that never fall into step. The game's random source is left alone.
Vec2 Bot::tremor() const {
    const auto frame = static_cast<double>(harness_.game().engine().stepCount());
    return Vec2{std::sin(frame / 17), std::sin(frame / 23)} * habits_.tremor;
}

void Bot::dragTowards(Vec2 picturePoint) {
    Vec2 stroke = (battle_.scene.toScreen(picturePoint) - kScreen.center()) / battle_.scene.Sensitivity();
    if (stroke.length() > kThumbSpeed) stroke = stroke * (kThumbSpeed / stroke.length());
    if (!thumb_ || !kThumbPad.contains(*thumb_ + stroke)) {
        if (thumb_) touches().up(kAimingFinger, *thumb_);
        thumb_ = kThumbPad.center();
        touches().down(kAimingFinger, *thumb_);
    }
    *thumb_ += stroke;
    touches().move(kAimingFinger, *thumb_);
}

void Bot::holdFire(bool held) {
    if (held == touches().isDown(kFiringFinger)) return;
    const Vec2 button = *hud().secondFinger();
    if (held) {
        touches().down(kFiringFinger, button);
    } else {
        touches().up(kFiringFinger, button);
    }
}

void Bot::lookAfterSupplies(bool idle) {
    const ScreenContext& game = harness_.context();
    const bool halfEmpty = hud().bullet() < hud().bulletPack() / 2;
    if (idle && halfEmpty && hud().Bullets() > 0 && !hud().getchangbuttle()) press("Button_change");

    if (habits_.buysAmmunition && hud().Bullets() == 0 &&
        !game.progress.hasReadyProp(prop_slot::kUnlimitedAmmunition) &&
        game.user.getMoney() >= game.data.data_gunConfigs.at(game.user.getUse()).bulletPackDollar) {
        press("Button_9");
    }
    if (habits_.usesMedkits && battle_.scene.fubenHp() < kLowHealth &&
        harness_.text("CGame", "Button_Medical/Label_01") != "0") {
        press("Button_Medical");
    }
}

void Bot::press(const std::string& button) {
    const Vec2 point = harness_.node("CGame", button).worldPosition();
    touches().down(kButtonFinger, point);
    touches().up(kButtonFinger, point);
}

void Bot::liftFingers() {
    if (touches().isDown(kFiringFinger)) holdFire(false);
    if (thumb_) touches().up(kAimingFinger, *thumb_);
    thumb_.reset();
}

const DlgGame& Bot::hud() const {
    const auto* hud = harness_.context().windows.find_window<DlgGame>("CGame");
    if (hud == nullptr) throw Error("the fight has no HUD");
    return *hud;
}

TouchDispatcher& Bot::touches() const {
    return harness_.game().engine().touches();
}

}  // namespace mg
