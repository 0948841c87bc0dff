/*
 * Turns file names and effect settings into calls on the world's audio and effects. Both sounds
 * and muzzle flashes end in one shared function each, so paths and effect setup are kept in one
 * place.
 */
#include "battle/effects/Feedback.h"

#include "battle/BattleServices.h"
#include "core/GameWorld.h"
#include "engine/base/NumberText.h"
#include "engine/platform/Random.h"
#include "engine/scene/Node.h"

namespace mg {

std::string muzzleFlashName(int number) {
    return "mercenary_fire" + numberText(number);
}

std::string hitSoundFile(const std::string& name) {
    // An empty name stays empty, because a bare extension would get past the check in playSound.
    return name.empty() ? name : name + ".mp3";
}

std::string soundPath(const std::string& file) {
    return "sounds/" + file;
}

void playSound(const BattleServices& services, const std::string& file) {
    // The check needs the bare name, as soundPath never returns an empty string.
    if (!file.empty()) services.world.audio.playEffect(soundPath(file));
}

void playEffect(const BattleServices& services, Node& parent, const EffectPlay& play) {
    const auto effect = services.world.effect(play.name);
    effect->set_parent(&parent, play.zOrder);
    effect->setPosition(play.position);
    effect->set_scale(play.scale);
    effect->setAnimationPlaySpeed(play.secondsPerFrame);
    effect->play("playeffect", true);
}

void flashMuzzle(const BattleServices& services, Node& figure, Vec2 muzzlePoint, const MuzzleFlashes& flashes) {
    // The muzzle point is changed to count from the figure's centre: on a figure of 200 by 100,
    // (150, 80) becomes (50, 30).
    playEffect(services, figure,
               {.name = muzzleFlashName(services.random.between(flashes.first, flashes.last)),
                .position = muzzlePoint - figure.contentSize().center(),
                .secondsPerFrame = 0.05,
                .zOrder = -10,
                .scale = flashes.scale});
}

}  // namespace mg
