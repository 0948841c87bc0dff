#pragma once

#include <map>
#include <optional>

#include "screens/menu/map/Checkpoint.h"
#include "screens/menu/map/MapProgress.h"

namespace mg {

class ScrollView;
struct UiContext;

/// The stage map inside the menu: the page on view with the buttons of its open checkpoints, the paging, and the
/// guided tour in which two sight lines pick out each open checkpoint in turn.
class MapManager final {
public:
    /// `onTap` runs at a tap on a checkpoint, and `onMarked` when that tap's animation is over.
    MapManager(UiContext& game, const Node& layout, Checkpoint::Handler onTap, const Checkpoint::Handler& onMarked);
    MapManager(const MapManager&) = delete;
    MapManager& operator=(const MapManager&) = delete;

    /// For each show of the menu: drops whatever tap or tour was cut short.
    void onEnter();
    /// Books a won checkpoint.
    void upgrade(int checkpoint);

    /// Chooses the tour's stop: the first, second or third open checkpoint.
    void setIndexes(int index) { Indexes = index; }
    /// Runs the tour from that stop on.
    void Actions();
    /// Scrolls to the first open checkpoint.
    void Actions01();
    /// Takes the sight lines away, which ends the tour.
    void ActionsInit();

    /// A tap on a checkpoint is being handled, and further ones are ignored.
    bool Mapbopen = false;

private:
    void addCheckpoint(const RaidConfig& raid, const Checkpoint::Handler& onMarked);
    void tap(int checkpoint);
    void turnPage(QelObject::Operation way);

    /// Draws the page on view.
    void Updata();
    void setisf();     ///< Shows the buttons of the revealed checkpoints on this page, and no others.
    void setbutton();  ///< The paging buttons.
    void setfnt();     ///< The page's name and count, and the bubble.

    /// Scrolls to the first checkpoint on this page from the tour's stop on, and gives its place.
    std::optional<Vec2> scrollToStop();
    void nextStop();

    UiContext& game_;
    MapProgress progress_;
    ScrollView& scroll_;
    Node& panel_;
    Node& pager_;
    Node& arrow1_;
    Node& arrow2_;
    Node& bubble_;
    std::map<int, Checkpoint> checkpoints_;
    Checkpoint::Handler funenabled;  ///< The menu's handler of taps.
    int mapid = 1;                   ///< The page on view.
    int Indexes = 1;                 ///< The tour's stop.
};

}  // namespace mg
