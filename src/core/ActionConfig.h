#pragma once

#include <array>
#include <string_view>

#include "engine/base/Geometry.h"

/// The states of an armature, and the eight directions that it can face.
namespace mg::action_config {

/// A state is the name of the animation played in it. States that share one are therefore equal, and changing
/// between them does not restart it.
using State = std::string_view;

inline constexpr State STATE_STAND = "Walk_action";
inline constexpr State STATE_GARB = "Walk_action";
inline constexpr State STATE_WALK = "Walk_action";
inline constexpr State STATE_BEATTACKED = "beattacked";
inline constexpr State STATE_DIE = "Death_action";
inline constexpr State STATE_SIT = "sit";
inline constexpr State STATE_ATTACK = "Attack_action";
inline constexpr State STATE_ATTACK1 = "Attack_action1";
inline constexpr State STATE_ATTACK2 = "Attack_action2";
inline constexpr State STATE_ATTACK3 = "Attack_action3";
inline constexpr State STATE_ATTACK4 = "Attack_action4";
inline constexpr State STATE_ROLL = "roll";
inline constexpr State STATE_JUMP = "Jump_action";

// The step, the mirroring and the name of the directions 1 to 8.
inline constexpr std::array<Vec2, 8> DIRETIONS{{{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};
inline constexpr std::array REVERSES{1, -1, -1, -1, 1, 1, 1, 1};
inline constexpr std::array DIRETIONS_NAME{"down", "rightup",   "right", "rightdown",
                                           "up",   "rightdown", "right", "rightup"};
/// The direction of a step, at [dx + 1][dy + 1].
inline constexpr std::array<std::array<int, 3>, 3> DIRETIONS_MAP{{{6, 7, 8}, {1, 0, 5}, {4, 3, 2}}};

/// Every direction shares the state's one animation.
constexpr std::string_view get_action_by_state(State state, int /*direction*/ = 0) {
    return state;
}

/// The direction of a step; one exactly between two directions gives 1.
int get_direction_by_xy(double dx, double dy);

/// The direction from the map tile of one point to that of another.
int cal_direction(double x1, double y1, double x2, double y2);

}  // namespace mg::action_config
