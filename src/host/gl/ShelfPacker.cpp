/*
 * Each request goes into the first wide enough gap on a shelf of suitable height, and a new shelf
 * is opened after the last one only when none has such a gap.
 */
#include "host/gl/ShelfPacker.h"

#include <algorithm>

namespace mg {

std::optional<ShelfPacker::Place> ShelfPacker::take(int width, int height) {
    // A height of 20 rounds up to 24 and may use shelves from 24 to 36 high.
    const int step = height <= 64 ? 8 : 32;
    const int shelfHeight = (height + step - 1) / step * step;
    for (Shelf& shelf : shelves_) {
        const bool suits = shelf.height >= shelfHeight && shelf.height <= shelfHeight * 3 / 2;
        if (const auto place = suits ? takeFrom(shelf, width) : std::nullopt) return place;
    }
    const int used = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (used + shelfHeight > side_ || width > side_) return std::nullopt;
    shelves_.push_back({used, shelfHeight});
    return takeFrom(shelves_.back(), width);
}

// The place must come from take(). Only empty shelves at the end are dropped, since the next
// shelf's y follows from the last one.
void ShelfPacker::giveBack(Place place) {
    std::ranges::find(shelves_, place.y, &Shelf::y)->widthsByX.erase(place.x);
    while (!shelves_.empty() && shelves_.back().widthsByX.empty()) shelves_.pop_back();
}

std::optional<ShelfPacker::Place> ShelfPacker::takeFrom(Shelf& shelf, int width) const {
    int x = 0;
    for (const auto& [takenX, takenWidth] : shelf.widthsByX) {
        // With 0 to 10 and 30 to 40 taken, a width of 15 stops at x = 10.
        if (takenX - x >= width) break;
        x = takenX + takenWidth;
    }
    if (x + width > side_) return std::nullopt;
    shelf.widthsByX[x] = width;
    return Place{x, shelf.y};
}

}  // namespace mg
