/*
 * Shows one page of the stage map at a time and keeps its buttons, bubble and paging in step with
 * the stored progress. MapProgress decides what is open, mapid says which page is on view, and
 * Updata redraws everything from those two. A tap sets Mapbopen, which blocks taps and paging
 * until onEnter or the owner clears it. The tour loops through Actions and nextStop, each finished
 * move of the second sight line starting the next stop.
 */
#include "screens/menu/map/MapManager.h"

#include <algorithm>
#include <utility>

#include "data/TotalData.h"
#include "data/text/Strings.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/base/NumberText.h"
#include "engine/scene/FlatLayer.h"
#include "engine/text/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"
#include "screens/menu/map/Map.h"
#include "ui/GUIbutton.h"
#include "ui/UiContext.h"
#include "ui/animations/QelActions.h"

namespace mg {
namespace {

// The sight lines wait just off the map.
constexpr Vec2 kArrow1Start{700, -70};
constexpr Vec2 kArrow2Start{-70, 360};
constexpr Vec2 kBubbleOffset{0, 40};
constexpr double kScrollSeconds = 1;

// The words rise 9 units in half a second and return to their parent's origin in another half.
Action bobbing() {
    constexpr double kSeconds = 0.5;
    constexpr Vec2 kLift{0, 9};
    return act::repeatForever(
        act::sequence(act::moveTo(kSeconds, kLift, ease::sineInOut), act::moveTo(kSeconds, {}, ease::sineInOut)));
}

/// The page's picture and its regions change only with the page or the region, and a drag moves them in every
/// frame: drawn as one picture, they fill one layer of pixels in place of two.
void flatten(Node& panel) {
    auto page = std::make_shared<FlatLayer>(panel.engine(), panel.contentSize());
    page->setName(Map::kPage);
    for (const char* name : {"District", "Regions"}) {
        Node& part = panel.get(name);
        // This reference keeps the part alive between detach and addChild.
        const NodePtr kept = part.shared_from_this();
        part.detach();
        page->addChild(kept);
    }
    panel.addChild(page, -1);
}

}  // namespace

// The order matters. flatten makes the layer that Map repaints, the armature is loaded before the
// checkpoints that play it, and settle brings the stored page up to date before it is read. Updata
// comes last, because it looks up all of these.
MapManager::MapManager(UiContext& game, const Node& layout, Checkpoint::Handler onTap,
                       const Checkpoint::Handler& onMarked)
    : game_(game),
      progress_(game.user, game.data.data_mapConfigs),
      scroll_(layout.get<ScrollView>("Map")),
      panel_(scroll_.get("MapPanel")),
      pager_(layout.get("Pager")),
      arrow1_(panel_.get("Arrow1")),
      arrow2_(panel_.get("Arrow2")),
      bubble_(panel_.get("Bubble")),
      funenabled(std::move(onTap)) {
    flatten(panel_);
    bubble_.get<ImageView>("Words").loadTexture(game.strings.folder() + "/ImageView/Checkpoint/qipao.png");
    game.engine.armatures().load("CUI/WQanimation/jsdtgk.armature.json");
    for (const RaidConfig& raid : game.data.data_raidConfigs) addCheckpoint(raid, onMarked);
    using enum QelObject::Operation;
    ComponentUtil::createGUIbutton(game, pager_.get<Button>("NextPage"), [this] { turnPage(Add); });
    ComponentUtil::createGUIbutton(game, pager_.get<Button>("PreviousPage"), [this] { turnPage(Sub); });

    progress_.settle();
    mapid = progress_.furthestPage();
    Updata();
}

void MapManager::addCheckpoint(const RaidConfig& raid, const Checkpoint::Handler& onMarked) {
    const auto button = std::static_pointer_cast<Button>(panel_.get<Button>("CheckpointTemplate").clone());
    panel_.addChild(button);
    // The checkpoint is built inside the map and stays at its address, which its frame handler
    // relies on by holding a pointer to it.
    checkpoints_.try_emplace(raid.id, *button, raid, onMarked);
    ComponentUtil::createGUIbutton(game_, *button, [this, id = raid.id] { tap(id); });
}

void MapManager::onEnter() {
    Mapbopen = false;
    // This puts each marker back to rest, so a tap cut short never reaches onMarked.
    setisf();
    ActionsInit();
    Node& words = bubble_.get("Words");
    // Otherwise each show of the menu would add one more endless bobbing.
    words.stopAllActions();
    words.runAction(bobbing());
}

void MapManager::tap(int checkpoint) {
    if (std::exchange(Mapbopen, true)) return;
    // The menu hears of the tap before the animation starts, and of its end through onMarked.
    funenabled(checkpoint);
    checkpoints_.at(checkpoint).mark();
}

void MapManager::upgrade(int checkpoint) {
    progress_.win(checkpoint);
    mapid = progress_.furthestPage();
    Updata();
}

void MapManager::turnPage(QelObject::Operation way) {
    // Hiding a marker in mid-tap would leave the menu waiting for its animation.
    if (Mapbopen) return;
    // Going on from the furthest page would lead to page 1, but setbutton hides the buttons at
    // both ends.
    mapid = QelObject::setoperation(way, mapid, 1, progress_.furthestPage());
    // The sight lines point at a checkpoint of the page being left.
    ActionsInit();
    Updata();
}

void MapManager::Updata() {
    // A finished page is drawn with the region after the last, which puts a flag in every region.
    const int region = progress_.isFinished(mapid) ? MapProgress::kFinished : progress_.region();
    Map(panel_, game_.data.data_mapConfigs.at(mapid)).UpdataMap(region);
    setisf();
    setbutton();
    setfnt();
}

void MapManager::setisf() {
    const std::vector<int> revealed = progress_.revealed();
    for (auto& [id, checkpoint] : checkpoints_) {
        // The tracks can stand on different pages, so a revealed checkpoint is shown only if it
        // belongs to this one.
        checkpoint.setOpen(pageOf(id) == mapid && std::ranges::count(revealed, id) > 0);
    }
}

void MapManager::setbutton() {
    pager_.get("PreviousPage").setVisible(mapid > 1);
    pager_.get("NextPage").setVisible(mapid < progress_.furthestPage());
}

void MapManager::setfnt() {
    const int done = progress_.doneOn(mapid);
    const std::string count = numberText(done) + "/" + numberText(kCheckpointsPerPage);
    pager_.get<Label>("PageName").setText(game_.data.data_mapConfigs.at(mapid).name + ":" + count);
    pager_.get<LoadingBar>("PageProgress/Fill").setPercent(100.0 * done / kCheckpointsPerPage);

    bubble_.setVisible(!progress_.isFinished(mapid));
    // On a finished page the lowest open number may lie beyond the last checkpoint and have no
    // entry in checkpoints_, so it is looked up only for a visible bubble.
    if (bubble_.isVisible())
        bubble_.setPosition(checkpoints_.at(progress_.open().front()).getPosition() + kBubbleOffset);
}

void MapManager::Actions() {
    const std::optional<Vec2> stop = scrollToStop();
    if (!stop) return;
    // The first line keeps its x and takes only the stop's height. For a stop at (300, 200) it is
    // sent to (700, 200), and the second line to the stop itself.
    QelActions(&arrow1_).Actions03(kArrow1Start, {kArrow1Start.x, stop->y});
    QelActions(&arrow2_).Actions03(kArrow2Start, *stop, [this] { nextStop(); });
}

void MapManager::nextStop() {
    if (++Indexes > MapConfig::kTracks) return Actions01();
    Actions();
}

void MapManager::Actions01() {
    Indexes = 1;
    scrollToStop();
}

void MapManager::ActionsInit() {
    // Stopping the second line also drops its pending call of nextStop.
    arrow1_.stopAllActions();
    arrow2_.stopAllActions();
    arrow1_.setPosition(kArrow1Start);
    arrow2_.setPosition(kArrow2Start);
}

std::optional<Vec2> MapManager::scrollToStop() {
    const List<int> stops(progress_.revealed());
    // Indexes itself moves past the checkpoints of other pages, so nextStop carries on from the
    // stop really shown. The list counts from 1.
    for (; stops.has(Indexes); ++Indexes) {
        const int region = progress_.FindRegional(mapid, stops.at(Indexes));
        if (region == 0) continue;
        scroll_.scrollToPercentBothDirection(game_.data.data_mapConfigs.at(mapid).camera.at(region), kScrollSeconds);
        return checkpoints_.at(stops.at(Indexes)).getPosition();
    }
    return std::nullopt;
}

}  // namespace mg
