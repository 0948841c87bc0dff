// Dormant: the game builds and loads this, but nothing drives it (docs/architecture.md lists what is).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/FrameSheets.h"

namespace mg {

class Effect;
class GameWorld;

/// The picture of an entity: a frame-sheet model that plays on a main slot, with a slot for an effect overhead.
/// After `destroy` it does nothing.
class Model final {
public:
    Model(GameWorld& world, std::string name);
    ~Model() { destroy(); }
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    /// The sprite that carries both slots. These three give null once destroyed.
    Sprite* get_real_sprite() const { return m_real_sprite.get(); }
    Sprite* get_main_model_slot() const { return m_main_model_slot; }
    Effect* get_up_effect_slot() const { return m_up_effect_slot; }

    /// Moves the sprite to another node, or to none. That stops what was playing.
    void set_parent(Node* parent);
    void remove_sprite() { set_parent(nullptr); }
    void destroy();
    void set_position(double x, double y);
    /// Mirrors the model from left to right.
    void set_mrror(bool flip);

    /// Plays for ever, or once and then calls `done`. An action that the model lacks plays nothing.
    void play(const std::string& action, bool once = false, std::function<void()> done = {});

private:
    FrameSheets::Frames framesOf(const std::string& action);

    FrameSheets& sheets_;
    std::string m_model_name;
    std::shared_ptr<Sprite> m_real_sprite;
    Sprite* m_main_model_slot;
    Effect* m_up_effect_slot = nullptr;
    std::map<std::string, FrameSheets::Frames> m_animations;
    ActionId m_cur_action = 0;
};

}  // namespace mg
