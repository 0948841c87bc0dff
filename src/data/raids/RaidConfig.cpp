/*
 * Finds a raid's wave or warning for an exact second by scanning from the front, so list order
 * decides between duplicates.
 */
#include "data/raids/RaidConfig.h"

#include <algorithm>

namespace mg {
namespace {

template <typename Entry>
const Entry* firstAt(const std::vector<Entry>& entries, int second) {
    const auto found = std::ranges::find(entries, second, &Entry::second);
    // The pointer leads into the raid's own vector and dangles once that list grows.
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

const Wave* RaidConfig::waveAt(int second) const {
    return firstAt(times, second);
}

const RaidWarning* RaidConfig::warningAt(int second) const {
    return firstAt(warm, second);
}

}  // namespace mg
