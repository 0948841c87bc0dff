#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace mg {

class AssetFolder;

/// What an emitter sends out. docs/formats.md explains the fields.
struct ParticleSettings {
    /// Each particle's value is drawn evenly from `variance` either side of `value`.
    struct Spread {
        double value = 0;
        double variance = 0;
    };
    struct ColorSpread {
        Color value;
        Color variance = kTransparent;
    };

    static constexpr double kForever = -1;
    static constexpr double kSameSize = -1;

    /// Reads a property list; anything amiss is an AssetError that names the key.
    static ParticleSettings read(const AssetFolder& assets, const std::string& path);

    /// An endless spiral of light, to be adjusted from code.
    static ParticleSettings swirl(std::string texture);

    std::string texture;  ///< Without one, particles are squares.
    bool additive = false;
    double duration = kForever;
    double emissionRate = 30;
    int maxParticles = 200;
    Spread life{1};
    Spread x;
    Spread y;
    Spread angle{90};
    Spread speed;
    Vec2 gravity;
    Spread radialAcceleration;
    Spread tangentialAcceleration;
    double drag = 0;
    Spread startSize{16};
    Spread endSize{kSameSize};
    Spread startSpin;
    Spread endSpin;
    ColorSpread startColor;
    ColorSpread endColor;
};

}  // namespace mg
