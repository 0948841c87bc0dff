#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/Sprite.h"

namespace mg {

class FrameSheets;

/// A flip-book effect: a muzzle flash, a spark, a blast. The effect is its own sprite, so once it has a parent
/// the caller may let go of it; played once, it takes itself away. After `destroy` it does nothing.
class Effect final : public Sprite {
public:
    Effect(Engine& engine, FrameSheets& sheets, std::string model)
        : Sprite(engine), sheets_(sheets), m_model_name(std::move(model)) {}

    /// Null once destroyed.
    Sprite* get_real_sprite() { return m_is_destroy ? nullptr : this; }
    Sprite* get_main_model_slot() { return get_real_sprite(); }

    void set_parent(Node* parent, int zOrder = 0);
    void set_position(double x, double y) { setPosition({x, y}); }
    void set_scale(double scale) { setScale(scale); }
    /// Seconds a frame, for the actions that have not been played yet.
    void setAnimationPlaySpeed(double seconds) { m_PlaySpeed = seconds; }

    /// Plays for ever or once. After a single play the effect is destroyed or, with `hideOnly`, hidden. An action
    /// that the model lacks plays nothing.
    void play(const std::string& action, bool once = false, std::optional<double> rotation = {}, bool hideOnly = false);
    void destroy();

private:
    FrameSheets& sheets_;
    std::string m_model_name;
    std::map<std::string, double> m_animations;  ///< The speed that each action had at its first play.
    double m_PlaySpeed = 0.1;
    ActionId m_cur_action = 0;
    bool m_is_destroy = false;
};

}  // namespace mg
