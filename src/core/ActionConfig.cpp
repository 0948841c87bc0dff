/*
 * Turns an offset, or the tiles of two points, into one of eight directions by its angle.
 */
#include "core/ActionConfig.h"

#include "core/GameUtils.h"

namespace mg::action_config {

int get_direction_by_xy(double dx, double dy) {
    // Anticlockwise from the left, in eighths of a turn.
    constexpr std::array kDirections{7, 6, 1, 4, 3, 2, 5, 8, 7};
    // The half rounds to the nearest eighth: (1, 0) gives 4.5, so index 4 and direction 3. A whole
    // result lies exactly between two directions.
    const double eighths = std::atan2(dy, dx) / (kPi / 4) + 4.5;
    return eighths == std::floor(eighths) ? 1 : kDirections.at(static_cast<std::size_t>(eighths));
}

int cal_direction(double x1, double y1, double x2, double y2) {
    using namespace gameutils;
    return get_direction_by_xy(x_pos_2_tile(x2) - x_pos_2_tile(x1), y_pos_2_tile(y2) - y_pos_2_tile(y1));
}

}  // namespace mg::action_config
