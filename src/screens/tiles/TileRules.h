#pragma once

#include <cstddef>

/// What things score and cost in the side game.
namespace mg::tile_rules {

inline constexpr std::size_t kSmallestGroup = 2;
/// The diamonds that a skill or another try at a level costs.
inline constexpr int kPrice = 5;

constexpr int groupScore(int tiles) {
    return 5 * tiles * tiles;
}

/// What the tile at a place in its group, from 1, adds to the group's score.
constexpr int tileScore(int place) {
    return groupScore(place) - groupScore(place - 1);
}

constexpr int bonus(int tilesLeft) {
    return tilesLeft <= 10 ? 2000 - 5 * tilesLeft : 0;
}

/// The running score that passes a level. The first asks for 1000, and each adds 300 more than the one before.
constexpr int target(int level) {
    return 1000 * level + 300 * (level * (level - 1) / 2);
}

}  // namespace mg::tile_rules
