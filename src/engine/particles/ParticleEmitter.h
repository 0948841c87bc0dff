#pragma once

#include "engine/draw/Texture.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/platform/Random.h"
#include "engine/scene/Node.h"

namespace mg {

/// Sends out particles from its position, from the moment that it enters the scene. They stay behind when it
/// moves. It has a random source of its own, so that looks never disturb the game's draws.
class ParticleEmitter final : public Node {
public:
    ParticleEmitter(Engine& engine, ParticleSettings settings);
    /// Reads a ".plist" file.
    ParticleEmitter(Engine& engine, const std::string& path);

    const ParticleSettings& settings() const { return settings_; }

    /// Seconds of emission, or ParticleSettings::kForever.
    void setDuration(double seconds) { settings_.duration = seconds; }
    /// Makes the emitter leave its parent once it has finished.
    void setAutoRemove(bool autoRemove) { autoRemove_ = autoRemove; }

    /// Ends the emission; the particles live out their time.
    void stop() { emitting_ = false; }
    /// Drops the particles and emits afresh.
    void restart();

    /// Whether the emission is over and the last particle gone.
    bool isFinished() const { return !emitting_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

private:
    struct Particle {
        Vec2 birthplace;  ///< Where the emitter stood, in its parent's space.
        Vec2 offset;
        Vec2 velocity;
        double age = 0;
        double life = 0;
        double radialAcceleration = 0;
        double tangentialAcceleration = 0;
        double startSize = 0;
        double endSize = 0;
        double startSpin = 0;
        double endSpin = 0;
        Color startColor;
        Color endColor;
    };

    void onEnterScene() override;
    void onStep() override;
    void draw(const Pen& pen) const override;
    void emit();
    void moveParticles();
    Particle makeParticle();
    double pick(ParticleSettings::Spread spread);
    Color pick(ParticleSettings::ColorSpread spread);

    ParticleSettings settings_;
    TexturePtr texture_;
    Random random_{0};
    std::vector<Particle> particles_;
    double owed_ = 0;  ///< The fraction of a particle that is due.
    int steps_ = 0;
    bool emitting_ = true;
    bool autoRemove_ = false;
};

}  // namespace mg
