#pragma once

#include <map>
#include <optional>
#include <vector>

namespace mg {

/// Hands out rectangles of a square page and takes them back. Those of about one height share a shelf, which
/// wastes a little room but lets a freed place be used again at once.
class ShelfPacker final {
public:
    struct Place {
        int x = 0;
        int y = 0;
    };

    explicit ShelfPacker(int side) : side_(side) {}

    /// Nothing when there is no room.
    std::optional<Place> take(int width, int height);
    void giveBack(Place place);

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        std::map<int, int> widthsByX;
    };

    std::optional<Place> takeFrom(Shelf& shelf, int width) const;

    int side_;
    std::vector<Shelf> shelves_;
};

}  // namespace mg
