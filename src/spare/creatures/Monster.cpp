/*
 * Walks a monster along a zigzag of waypoints while its size, brightness and speed follow its
 * height on the screen. setTypeID lays the path from the present position to the attack position,
 * so both have to be set before it. From entering the world until leaving it, a timer runs update,
 * which hands out the next waypoint once the last move has ended.
 */
#include "spare/creatures/Monster.h"

#include <algorithm>

#include "battle/enemies/Approach.h"
#include "battle/enemies/Perspective.h"
#include "core/GameWorld.h"
#include "core/sprites/Model.h"
#include "data/TotalData.h"

namespace mg {
namespace {

constexpr int kZigzag = 500;
constexpr double kHitSecondsPerFrame = 0.03;

MonsterConfig plainEnemy() {
    return {.id = 1,
            .model = "monster1",
            .blood = 100,
            .harm = 10,
            .attackTime = 1,
            .speed = 10,
            .deathRrewardDollar = 20,
            .deathRrewardEXP = 10,
            .headshotDollar = 10,
            .goldMonsterblood = 40,
            .goldMonsterDollar = 10,
            .headshotEffect1 = "",
            .headshotEffect2 = ""};
}

}  // namespace

Monster::Monster(GameWorld& world, const TotalData& data)
    : MobileCreature(world), data_(data), record_(plainEnemy()), updateTimer_(world.engine) {
    model = record_.model;
}

void Monster::on_enter_world() {
    MobileCreature::on_enter_world();
    set_model(world_.model(model));
    get_Model()->get_main_model_slot()->setAnchor({0.5, 0});
    get_real_sprite()->setScale(0);
    get_real_sprite()->setGlobalZOrder(Driver::depthAt(get_position().y));
    update_animation();
    instop = false;
    updateTimer_.start(0, [this](double) { update(); });
}

void Monster::on_leave_world() {
    MobileCreature::on_leave_world();
    updateTimer_.stop();
}

void Monster::update() {
    // The distance below the horizon drives all three values. At 190 the scale is 1 + 0.3 = 1.3,
    // the shade 80 * 1.3 = 104 and the speed 190 / 2 + 200 = 295. At the horizon they are 0.3, 24
    // and 200.
    const double nearness = perspective::kHorizon - get_position().y;
    const double scale = std::max(0.0, nearness / 190) + 0.3;
    const auto shade = static_cast<std::uint8_t>(std::min(80 * scale, 255.0));
    get_real_sprite()->setScale(scale);
    get_Model()->get_main_model_slot()->setColor({shade, shade, shade});
    setSpeed(nearness / 2 + 200);

    // The size test also covers the empty path of a monster without a type, where front would be
    // undefined.
    if (instop || isMoving() || move_path.size() <= 1) return;
    move(move_path.front().x, move_path.front().y);
    move_path.pop_front();
}

void Monster::setTypeID(int id) {
    record_ = data_.monsterConfigs.at(id);
    record_.moveRule = {.zigzag = kZigzag};
    move_path = approach(get_position(), attack_position, kZigzag);
}

bool Monster::isBeShoot(Vec2 point) {
    Sprite* sprite = get_real_sprite();
    // The scale is 0 from entering the world until the first update, and the division below needs
    // another value.
    if (sprite == nullptr || sprite->scaleX() == 0) return false;
    // Undoes the sprite's scale, because the slot's box is in unscaled units: at scale 1.3 an
    // offset of 26 becomes 20.
    const Vec2 local = (point - get_position()) / sprite->scaleX();
    if (get_Model()->get_main_model_slot()->boundingBox().contains(local)) {
        const std::shared_ptr<Effect> hit = world_.effect("effect_headshoot");
        hit->set_parent(sprite);
        hit->setPosition(local);
        hit->setAnimationPlaySpeed(kHitSecondsPerFrame);
        hit->play("playeffect", true);
    }
    return false;
}

}  // namespace mg
