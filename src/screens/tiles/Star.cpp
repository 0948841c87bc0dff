/*
 * Draws one tile of the side game and animates it. The colour number selects a look, which gives
 * both the picture names and the colour of the burst. Moving and breathing replace each other, as
 * both begin by resting the tile. A destroyed tile leaves its burst in the interface layer, where
 * it plays on without the tile.
 */
#include "screens/tiles/Star.h"

#include <array>

#include "core/AudioManager.h"
#include "core/GameWorld.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleEmitter.h"
#include "ui/Dlgbase.h"
#include "ui/UiContext.h"

namespace mg {
namespace {

constexpr double kMoveSeconds = 0.2;
constexpr double kBreathSeconds = 1;
constexpr double kBreathScale = 0.8;

struct TileLook {
    const char* name;
    Color burst;

    std::string picture(const char* ending) const { return std::string("CUI/") + name + ending; }
};

constexpr std::array<TileLook, 5> kLooks{{{"orange", {255, 255, 0}},
                                          {"red", {255, 0, 0}},
                                          {"green", {0, 255, 0}},
                                          {"blue", {85, 100, 255}},
                                          {"purple", {160, 80, 200}}}};

const TileLook& lookOf(int colour) {
    // Colours run from 1 to 5, so 1 is orange and 5 is purple. Any other number makes at() throw.
    return kLooks.at(static_cast<std::size_t>(colour - 1));
}

ParticleSettings burstOf(Color color) {
    ParticleSettings burst = ParticleSettings::swirl("CUI/star.png");
    burst.emissionRate = 200;
    burst.duration = 0.2;
    burst.startColor = burst.endColor = {color};
    burst.speed = {550, 100};
    burst.life = {0.5};
    burst.gravity = {0, -800};
    burst.angle.value = 100;
    burst.startSize = {18, 8};
    burst.endSize = {4};
    burst.additive = false;
    burst.endSpin = {0, 1000};
    return burst;
}

}  // namespace

Star::Star(Engine& engine, UiContext& ui, int colour) : ImageView(engine), ui_(ui) {
    setTpye(colour);
}

void Star::setTpye(int colour) {
    type = colour;
    loadTexture(lookOf(type).picture(".png"));
}

void Star::setOnTaget() {
    loadTexture(lookOf(type).picture("_heart.png"));
}

void Star::move(Vec2 target) {
    // Resting ends a breath in mid-cycle and restores full size; otherwise the tile could travel
    // on shrunken or keep pulsing.
    rest();
    runAction(act::moveTo(kMoveSeconds, target));
}

void Star::breath() {
    rest();
    // One breath shrinks the tile to 0.8 and back in two seconds, and it repeats until rest stops
    // it.
    runAction(
        act::repeatForever(act::sequence(act::scaleTo(kBreathSeconds, kBreathScale), act::scaleTo(kBreathSeconds, 1))));
}

void Star::destroy(double delay) {
    after(delay, [this] {
        // The burst reads the tile's world position, so it has to come before the removal. Removal
        // comes last because it may release the tile.
        RadiusMode1();
        playTileSound(ui_, "sounds/pop.ogg");
        removeFromParent();
    });
}

void Star::rest() {
    stopAllActions();
    setScale(1);
}

void Star::RadiusMode1() {
    const auto emitter = std::make_shared<ParticleEmitter>(engine(), burstOf(lookOf(type).burst));
    emitter->setAutoRemove(true);
    emitter->setPosition(worldPosition());
    ui_.world.layers.get_layer_ui()->addChild(emitter, Dlgbase::kZOrder);
}

void playTileSound(UiContext& ui, const std::string& path) {
    // The side game's sound effects follow the music setting, so they are silent when music is
    // off.
    if (ui.audio.musicIsOn()) ui.audio.playEffect(path);
}

}  // namespace mg
