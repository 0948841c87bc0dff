// Dormant: the game builds and loads this, but nothing drives it (docs/architecture.md lists what is).
#pragma once

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string_view>

#include "engine/base/Geometry.h"

namespace mg {

class Node;

/// A background too large for one picture, cut into chunks "spaces/<resname>/<resname>_<column>_<row>.<filetype>".
struct SpaceSetting {
    std::string_view resname;
    int chunkw = 256;
    int chunkh = 256;
    int spacecw = 0;  ///< Columns of chunks.
    int spacech = 0;  ///< Rows of chunks, which count from the top.
    double width = 0;
    double height = 0;
    std::string_view filetype = "jpg";
};

inline constexpr std::array kSpaceSettings{
    SpaceSetting{.resname = "59700", .spacecw = 13, .spacech = 13, .width = 3500, .height = 3500},
    SpaceSetting{.resname = "zhucheng", .spacecw = 25, .spacech = 24, .width = 6241, .height = 6000},
};

/// Streams a background: it shows only the chunks around a point of view, and loads at most one an update so
/// that no step stalls.
class Space final {
public:
    Space(Node& parent, const SpaceSetting& setting);
    ~Space() { destroy(); }
    Space(const Space&) = delete;
    Space& operator=(const Space&) = delete;

    /// `center` is the world point at the screen's centre.
    void update(Vec2 center);
    /// Takes the chunks off the screen for good.
    void destroy();

private:
    std::set<int> chunksAround(Vec2 center) const;
    void addChunk(int key);

    SpaceSetting m_setting;
    std::shared_ptr<Node> m_space_sprite;
    std::map<int, Node*> m_chunks;  ///< By column times 1000 plus row.
};

}  // namespace mg
