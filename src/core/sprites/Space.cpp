// Dormant: the game builds and loads this, but nothing drives it (docs/architecture.md lists what is).
#include "core/sprites/Space.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/Sprite.h"

namespace mg {
namespace {

// Packs a column and a row into one key: column 12 and row 7 make 12007, which addChunk splits
// again by division and remainder. Rows must stay below 1000, or keys of neighbouring columns
// would collide.
constexpr int kKeysPerColumn = 1000;

}  // namespace

Space::Space(Node& parent, const SpaceSetting& setting)
    : m_setting(setting), m_space_sprite(parent.add<Node>().shared_from_this()) {}

void Space::update(Vec2 center) {
    if (!m_space_sprite) return;
    const std::set<int> wanted = chunksAround(center);
    // A copy is walked because the loop erases from m_chunks. All chunks out of range go in the
    // same update, whereas missing ones arrive singly, the lowest key first: leftmost column, then
    // topmost row.
    for (const auto& [key, sprite] : std::map(m_chunks)) {
        if (wanted.contains(key)) continue;
        sprite->removeFromParent();
        m_chunks.erase(key);
    }
    const auto missing = std::ranges::find_if(wanted, [this](int key) { return !m_chunks.contains(key); });
    if (missing != wanted.end()) addChunk(*missing);
}

// Once the root node is gone, update returns at once, so no chunk can be added again.
void Space::destroy() {
    if (m_space_sprite) m_space_sprite->removeFromParent();
    m_chunks.clear();
    m_space_sprite.reset();
}

// Rows count from the top, so the view's upper edge gives the first row and its lower edge the
// last. With 13 rows of 256, y = 3000 gives 13 - 11.72 = 1.28, so row 1. One spare column on the
// right and one spare row above are included, and the result is cut to the grid; a view wholly
// outside it can give an empty set.
std::set<int> Space::chunksAround(Vec2 center) const {
    const auto columnAt = [this](double x) { return static_cast<int>(x / m_setting.chunkw); };
    const auto rowAt = [this](double y) { return static_cast<int>(m_setting.spacech - y / m_setting.chunkh); };
    const Vec2 low = center - kScreen.center();
    const Vec2 high = center + kScreen.center();
    const int lastColumn = std::min(columnAt(high.x) + 1, m_setting.spacecw - 1);
    const int lastRow = std::min(rowAt(low.y), m_setting.spacech - 1);

    std::set<int> keys;
    for (int column = std::max(columnAt(low.x), 0); column <= lastColumn; ++column) {
        for (int row = std::max(rowAt(high.y) - 1, 0); row <= lastRow; ++row) {
            keys.insert(column * kKeysPerColumn + row);
        }
    }
    return keys;
}

void Space::addChunk(int key) {
    const int column = key / kKeysPerColumn;
    const int row = key % kKeysPerColumn;
    Sprite& chunk = m_space_sprite->add<Sprite>(
        fmt::format("spaces/{0}/{0}_{1}_{2}.{3}", m_setting.resname, column, row, m_setting.filetype));
    // The halves aim at the chunk's middle: column 0, row 0 of 13 rows of 256 is placed at (128,
    // 3200).
    chunk.setPosition({(column + 0.5) * m_setting.chunkw, (m_setting.spacech - row - 0.5) * m_setting.chunkh});
    m_chunks[key] = &chunk;
}

}  // namespace mg
