#pragma once

#include "data/monsters/MonsterConfig.h"
#include "spare/creatures/MobileCreature.h"

namespace mg {

class TotalData;

/// An enemy drawn by a frame-sheet model. It zigzags toward its attack point, growing and brightening, and stays
/// at the last waypoint but one. It neither attacks nor can be hurt.
class Monster final : public MobileCreature {
public:
    Monster(GameWorld& world, const TotalData& data);

    void on_enter_world() override;
    void on_leave_world() override;
    void update() override;

    void Instop() { instop = true; }
    void continue_() { instop = false; }

    void set_sence(Node* scene) { sence = scene; }
    void setLifeTime(double seconds) { lifeTime = seconds; }
    void set_AttackPosition(double x, double y) { attack_position = {x, y}; }
    /// Takes the record of this monster and lays the path.
    void setTypeID(int id);
    int getTypeID() const { return record_.id; }
    /// Its values: those of a plain enemy until `setTypeID`.
    const MonsterConfig& record() const { return record_; }

    /// Shows a hit where the point lies on the monster, but never counts as one.
    bool isBeShoot(Vec2 point);

    // Kept for its maker; nothing here reads them.
    Node* sence = nullptr;
    double lifeTime = 0;

private:
    const TotalData& data_;
    MonsterConfig record_;
    Vec2 attack_position;
    Driver::Path move_path;
    timer updateTimer_;
};

}  // namespace mg
