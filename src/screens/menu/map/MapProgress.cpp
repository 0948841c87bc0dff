/*
 * Keeps the next checkpoint of each track and derives the furthest page and its region from the
 * slowest one. win advances a track and calls settle, which recomputes both values and writes them
 * to the user profile with the tracks.
 */
#include "screens/menu/map/MapProgress.h"

#include <algorithm>

#include "data/raids/Checkpoints.h"
#include "profile/UserManager.h"

namespace mg {
namespace {

// Where track 1 must stand for a second and a third checkpoint to be revealed.
constexpr int kSecondRevealedAt = 5;
constexpr int kThirdRevealedAt = 10;

// With three tracks, checkpoints 1, 4 and 7 give track 1, and 6 gives 5 % 3 + 1 = 3.
int trackOf(int checkpoint) {
    return (checkpoint - 1) % MapConfig::kTracks + 1;
}

}  // namespace

MapProgress::MapProgress(UserManager& user, const Table<MapConfig>& pages)
    : user_(user), pages_(pages), Save(user.getChapter()), SaveCheckpoint(user.getCheckpointData()) {}

std::vector<int> MapProgress::open() const {
    std::vector<int> checkpoints(SaveCheckpoint.begin(), SaveCheckpoint.end());
    std::ranges::sort(checkpoints);
    return checkpoints;
}

std::vector<int> MapProgress::revealed() const {
    std::vector<int> checkpoints = open();
    // The highest go first. With track 1 at 4 both lines apply and one is left; at 7 two are left,
    // and at 10 all three.
    if (SaveCheckpoint.at(1) < kThirdRevealedAt) checkpoints.pop_back();
    if (SaveCheckpoint.at(1) < kSecondRevealedAt) checkpoints.pop_back();
    return checkpoints;
}

int MapProgress::FindRegional(int page, int checkpoint) const {
    for (int region = 1; region <= MapConfig::kRegions; ++region) {
        if (pages_.at(page).raidType.at(region).at(trackOf(checkpoint)) == checkpoint) return region;
    }
    return 0;
}

int MapProgress::doneOn(int page) const {
    // Checkpoints won on faster tracks beyond the slowest one are not counted.
    return isFinished(page) ? kCheckpointsPerPage : placeOnPage(open().front()) - 1;
}

void MapProgress::win(int checkpoint) {
    SaveCheckpoint.at(trackOf(checkpoint)) += MapConfig::kTracks;
    settle();
}

void MapProgress::settle() {
    const int slowest = open().front();
    const int lastPage = pages_.size();
    // The stored page never goes back, nor past the last one.
    const int page = std::clamp(pageOf(slowest), furthestPage(), lastPage);
    int region = pageOf(slowest) > page ? kFinished : std::max(1, FindRegional(page, slowest));
    // The last page counts as finished while its last region is still open.
    if (page == lastPage && region == MapConfig::kRegions) region = kFinished;

    Save.at(1) = page;
    Save.at(2) = region;
    user_.setChapter(Save);
    user_.setCheckpointData(SaveCheckpoint);
}

}  // namespace mg
