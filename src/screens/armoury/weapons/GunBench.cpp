/*
 * Shows the selected gun with its texts, stars and weapon model, and animates its upgrades.
 * `describe` redraws what the profile says and leaves running animations alone, whereas `pose`
 * ends them and puts the model at rest in the look of its level. `playUpgrade` expects the profile
 * to hold the new level and `describe` to have run since; it sets `bshengji`, which the closing
 * frame event or the next `pose` clears.
 */
#include "screens/armoury/weapons/GunBench.h"

#include "core/AudioManager.h"
#include "data/config/Guns.h"
#include "data/text/Strings.h"
#include "engine/actions/Actions.h"
#include "engine/armature/ArmatureNode.h"
#include "engine/base/NumberText.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/text/Label.h"
#include "engine/widgets/ImageView.h"
#include "profile/UserManager.h"
#include "screens/armoury/GunSlots.h"
#include "screens/common/WeaponLook.h"
#include "ui/UiContext.h"

namespace mg {
namespace {

constexpr int kStarPlaces = 5;
constexpr double kStarStartScale = 10;
constexpr double kStarFallSeconds = 0.4;
constexpr double kBurstSeconds = 0.5;
constexpr double kFlashSeconds = 0.7;
constexpr double kJoltScale = 1.08;

void burstAt(Node& node) {
    auto& burst = node.add<ParticleEmitter>("CUI/CJ_Arma/SetterLiter.plist");
    burst.setPosition(node.contentSize().center());
    burst.setDuration(kBurstSeconds);
    // The emitter removes itself when its burst is over; `pose` may remove it earlier with the
    // star's other children.
    burst.setAutoRemove(true);
}

}  // namespace

GunBench::GunBench(UiContext& ui, Node& bench) : ui_(ui), bench_(bench), model_(addWeapon(bench.get("Model"))) {
    bench.get<ImageView>("Equipped").loadTexture(ui.strings.folder() + "/ImageView/wq/equipment.png");
}

void GunBench::describe(const GunConfig& gun) const {
    bench_.get<Label>("Name").setText(gun.name);
    bench_.get<Label>("Description").setText(gun.Description);
    bench_.get<Label>("Reserve/Value").setText(numberText(ui_.user.getbulletNum().at(gun.id)));
    bench_.get("Equipped").setVisible(GunSlots(ui_).holds(gun.id));
    setGunlevel(gun);
}

void GunBench::pose(const GunConfig& gun) {
    bshengji = false;
    // The handler of an unfinished upgrade must go, or a late event could pause the newly posed
    // model and flash it.
    model_.onFrameEvent({});
    model_.stopAllActions();
    model_.setScale(1);
    poseWeapon(model_, gun, levelOf(gun));

    Node& light = bench_.get("Flash");
    light.stopAllActions();
    light.setOpacity(0);
    for (int place = 1; place <= kStarPlaces; ++place) {
        Node& star = starPlace(place).get("Earned");
        star.stopAllActions();
        star.removeAllChildren();
        // A star stopped in mid-fall would keep its enlarged scale, which can be anything up to
        // 10.
        star.setScale(1);
    }
}

void GunBench::playUpgrade(const GunConfig& gun) {
    const int level = levelOf(gun);
    bshengji = true;
    // Going from level 2 to 3 lands star 2 and plays on from the frame after the level 2 look
    // until the event "level3". Level 1 has no star to land, so the new level must be at least 2.
    landStar(level - 1);
    playWeapon(model_, gun, lookFrame(level - 1) + 1);
    model_.onFrameEvent([this, fitted = "level" + numberText(level)](const FrameEvent& event) {
        if (event.name != fitted) return;
        // Pausing on the event's own frame leaves the model exactly in its new look.
        model_.gotoAndPause(event.originFrame);
        bshengji = false;
        flash();
    });
}

void GunBench::flash() const {
    Node& light = bench_.get("Flash");
    // A flash may start while the last one is fading, so the old actions are stopped before the
    // values are set.
    light.stopAllActions();
    light.setOpacity(255);
    light.runAction(act::fadeOut(kFlashSeconds));
    model_.stopAllActions();
    model_.setScale(kJoltScale);
    model_.runAction(act::scaleTo(kFlashSeconds, 1, ease::elasticOut));
}

int GunBench::levelOf(const GunConfig& gun) const {
    // The number that `getLock` holds for a gun serves as its level, for the model's look as well
    // as the stars.
    return ui_.user.getLock().at(gun.id);
}

Node& GunBench::starPlace(int place) const {
    return bench_.get("Star" + numberText(place));
}

void GunBench::setGunlevel(const GunConfig& gun) const {
    for (int place = 1; place <= kStarPlaces; ++place) {
        // With a `levelMax` of 4, places 1 to 4 show and place 5 is hidden; level 3 lights stars 1
        // and 2, and place 4 has the special picture.
        starPlace(place).setVisible(place <= gun.levelMax);
        auto& star = starPlace(place).get<ImageView>("Earned");
        star.setVisible(place < levelOf(gun));
        star.loadTexture(place == gun.levelMax ? "CUI/game/ImageView/wq/star_3.png" : "CUI/game/ImageView/wq/star.png");
    }
}

void GunBench::landStar(int place) const {
    ui_.audio.playEffect("sounds/weaponUpgrade.mp3");
    Node& star = starPlace(place).get("Earned");
    star.setScale(kStarStartScale);
    // The burst waits until the star is back at scale 1, because as its child it would be enlarged
    // along with it.
    star.runAction(act::sequence(act::scaleTo(kStarFallSeconds, 1), act::call([&star] { burstAt(star); })));
}

}  // namespace mg
