/*
 * Simulates particles in fixed steps. onStep moves the living ones and drops the expired, then
 * emits new ones, so that a new particle is first drawn where it starts, with age zero. Once the
 * emitter is finished it stops its own stepping, and restart sets the counters back and starts it
 * again. draw changes no particle and works out size, spin and colour from the share of life that
 * has passed.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <bit>

#include "engine/Engine.h"
#include "engine/base/Steps.h"
#include "engine/draw/ColorMix.h"
#include "engine/draw/Pen.h"
#include "engine/draw/TextureCache.h"

namespace mg {

ParticleEmitter::ParticleEmitter(Engine& engine, ParticleSettings settings)
    : Node(engine), settings_(std::move(settings)) {
    if (!settings_.texture.empty()) texture_ = engine.textures().get(settings_.texture);
}

ParticleEmitter::ParticleEmitter(Engine& engine, const std::string& path)
    : ParticleEmitter(engine, ParticleSettings::read(engine.assets(), path)) {}

void ParticleEmitter::restart() {
    particles_.clear();
    owed_ = 0;
    steps_ = 0;
    emitting_ = true;
    setStepping(true);
}

void ParticleEmitter::onEnterScene() {
    setStepping(true);
}

void ParticleEmitter::onStep() {
    moveParticles();
    if (emitting_) emit();
    if (!isFinished()) return;
    setStepping(false);
    // Stays last, since the parent may hold the last reference to this node.
    if (autoRemove_) removeFromParent();
}

void ParticleEmitter::emit() {
    if (steps_ == 0) {
        // Bursts differ by when and where they start.
        const double occasion = static_cast<double>(engine().stepCount()) + position().x * kPi + position().y / kPi;
        // The same step and position give the same seed, so a burst can be repeated exactly.
        random_ = Random(std::bit_cast<std::uint64_t>(occasion));
    }
    // Fractions carry over: 90 a second at steps of 1/60 would owe 1.5, so one particle comes now
    // and two at the next step.
    owed_ += settings_.emissionRate * kStepSeconds;
    for (; owed_ >= 1 && particleCount() < settings_.maxParticles; --owed_) particles_.push_back(makeParticle());
    // Whole particles that maxParticles held back are dropped, or they would burst out as soon as
    // there is room.
    owed_ -= std::floor(owed_);
    ++steps_;
    if (settings_.duration >= 0 && steps_ >= stepsFor(settings_.duration)) stop();
}

void ParticleEmitter::moveParticles() {
    // drag is the share of speed lost in a second, spread over its steps: at 0.5, half is left
    // after one second. At 1 or more the factor is 0 and particles stand still.
    const double keptSpeed = std::pow(std::max(0.0, 1 - settings_.drag), kStepSeconds);
    for (Particle& particle : particles_) {
        const double distance = particle.offset.length();
        // At the birthplace there is no outward direction; zero switches off both pulls there and
        // avoids a division by zero.
        const Vec2 outward = distance > 0 ? particle.offset / distance : Vec2{};
        const Vec2 acceleration = settings_.gravity + outward * particle.radialAcceleration +
                                  Vec2{-outward.y, outward.x} * particle.tangentialAcceleration;
        particle.velocity = (particle.velocity + acceleration * kStepSeconds) * keptSpeed;
        particle.offset += particle.velocity * kStepSeconds;
        particle.age += kStepSeconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

ParticleEmitter::Particle ParticleEmitter::makeParticle() {
    // The picks draw from random_ in a fixed order, so moving one changes what a given seed
    // produces.
    const double angle = toRadians(pick(settings_.angle));
    const double size = std::max(0.0, pick(settings_.startSize));
    const bool keepsSize = settings_.endSize.value == ParticleSettings::kSameSize;
    return {.birthplace = position(),
            .offset = {pick(settings_.x), pick(settings_.y)},
            .velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(settings_.speed),
            .life = std::max(kStepSeconds, pick(settings_.life)),
            .radialAcceleration = pick(settings_.radialAcceleration),
            .tangentialAcceleration = pick(settings_.tangentialAcceleration),
            .startSize = size,
            .endSize = keepsSize ? size : std::max(0.0, pick(settings_.endSize)),
            .startSpin = pick(settings_.startSpin),
            .endSpin = pick(settings_.endSpin),
            .startColor = pick(settings_.startColor),
            .endColor = pick(settings_.endColor)};
}

double ParticleEmitter::pick(ParticleSettings::Spread spread) {
    return spread.value + spread.variance * (2 * random_.fraction() - 1);
}

Color ParticleEmitter::pick(ParticleSettings::ColorSpread spread) {
    const auto channel = [this](int value, int variance) {
        // Clamped as an int before the cast, as 250 + 20 would wrap to 14 in eight bits.
        return static_cast<std::uint8_t>(std::clamp(value + random_.between(-variance, variance), 0, 255));
    };
    const auto [value, variance] = spread;
    return {channel(value.r, variance.r), channel(value.g, variance.g), channel(value.b, variance.b),
            channel(value.a, variance.a)};
}

void ParticleEmitter::draw(const Pen& pen) const {
    // Birthplaces are in the parent's space, so particles already born do not follow the emitter
    // when it moves.
    const Transform fromParent = toParent().inverse();
    for (const Particle& particle : particles_) {
        // makeParticle keeps life at one step or more and moveParticles erases what has reached
        // it, so this runs from 0 to below 1.
        const double share = particle.age / particle.life;
        const double size = std::lerp(particle.startSize, particle.endSize, share);
        Pen own = pen;
        own.transform = pen.transform * Transform::placing(fromParent.apply(particle.birthplace) + particle.offset,
                                                           std::lerp(particle.startSpin, particle.endSpin, share));
        own.color = pen.color * mix(particle.startColor, particle.endColor, share);
        if (texture_ == nullptr) {
            own.fill({-size / 2, -size / 2, size, size}, kWhite, kWhite);
            continue;
        }
        const Size pixels = texture_->pixelSize();
        // `size` is the width, and the height keeps the picture's proportions: 20 for a picture of
        // 64 by 32 pixels gives 10.
        const double height = size * pixels.height / pixels.width;
        own.stamp(*texture_, Rect::of(pixels), {-size / 2, -height / 2, size, height},
                  settings_.additive ? Blend::Add : Blend::Normal);
    }
}

}  // namespace mg
