#pragma once

#include <vector>

#include "data/List.h"
#include "data/config/MapPages.h"

namespace mg {

class UserManager;

/// How far the player has come on the stage map. Progress runs along three tracks, each of every third checkpoint,
/// and a page gives way to the next only when all three have left it.
class MapProgress final {
public:
    /// The region of a page on which nothing is left to do.
    static constexpr int kFinished = MapConfig::kRegions + 1;

    MapProgress(UserManager& user, const Table<MapConfig>& pages);

    int furthestPage() const { return Save.at(1); }
    /// The region of the furthest page in which the slowest track stands.
    int region() const { return Save.at(2); }

    /// The next checkpoint of each track, ascending. A track that is done stands beyond the last checkpoint.
    std::vector<int> open() const;
    /// The open checkpoints that the player has been told of: one at first, later two, then all three.
    std::vector<int> revealed() const;
    /// The region of a page that holds a checkpoint, or 0.
    int FindRegional(int page, int checkpoint) const;
    /// Whether a page lies behind the player.
    bool isFinished(int page) const { return page < furthestPage() || region() == kFinished; }
    /// How many of a page's checkpoints count as done.
    int doneOn(int page) const;

    /// Moves a won checkpoint's track on, and settles.
    void win(int checkpoint);
    /// Works out the furthest page and its region from the tracks, and stores everything.
    void settle();

private:
    UserManager& user_;
    const Table<MapConfig>& pages_;
    List<int> Save;            ///< The stored "Chapter".
    List<int> SaveCheckpoint;  ///< The stored "CheckpointData".
};

}  // namespace mg
