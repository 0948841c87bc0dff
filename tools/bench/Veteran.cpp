/*
 * Fills a profile with guns, rounds and allies, then plays numbered fights that set out from the
 * menu and return to it. The start has to come first, since it launches the game and waits for the
 * menu that a fight taps on. A fight's number alone decides its guns, ally, checkpoint and the way
 * the map is turned, so a run can be repeated.
 */
#include "bench/Veteran.h"

#include "data/TotalData.h"
#include "engine/scene/Node.h"
#include "harness/Bot.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "screens/menu/DlgTask.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

constexpr int kTutorialDone = 23;
constexpr int kFramesOfAFight = 420;
/// Comes by every page, scene and kind of raid, since it shares no factor with their periods.
constexpr int kCheckpointStride = 17;

}  // namespace

Veteran::Veteran(const std::string& country, Surface surface)
    : Harness({.country = country, .draws = true, .surface = surface}) {}

void Veteran::start() {
    launch();
    UserManager& user = context().user;
    user.setCheckpointData({139, 140, 141});
    const int guns = context().data.data_gunConfigs.size();
    user.setLock(List<int>::filled(guns, 1));
    user.setbulletNum(List<int>::filled(guns, 9000));
    user.setMercenaryData(List<int>::filled(context().data.data_partnerConfigs.size(), 1));
    user.setFirstGame(true);
    user.setGuideId(kTutorialDone);
    set("level", 20);
    until("Menu");
    navigator.settle();
}

void Veteran::fight(int number) {
    equip(number);
    turnMapPage(number);
    // Fight 0 goes to checkpoint 1 and fight 1 to 18; the remainder keeps later numbers between 1
    // and kCheckpointCount.
    setOut(number * kCheckpointStride % kCheckpointCount + 1);
    Bot(*this).play(kFramesOfAFight);
    if (node("CGame", "Button_gun").isShown()) tap("CGame", "Button_gun");
    wait(1);
    tap("CGame", "Button_pause");
    wait(1);
    tap("CPause", "Button_01");
    navigator.toMenu();
}

void Veteran::equip(int number) {
    const ScreenContext& game = context();
    const int guns = game.data.data_gunConfigs.size();
    // Ids count from 1, hence the added ones. With 15 guns, fight 0 carries 1 and 8, and fight 8
    // carries 9 and 1: half the list apart, so never the same gun twice.
    game.user.setScendGunLock({number % guns + 1, (number + guns / 2) % guns + 1});
    game.user.setMercenaryIndex(number % game.data.data_partnerConfigs.size() + 1);
}

void Veteran::turnMapPage(int number) {
    // Turns one way for a run of fights, then the other. With 5 maps, fights 0 to 3 go back and 4
    // to 7 forward. There must be at least two maps, or this divides by zero.
    const bool backwards = number / (context().data.data_mapConfigs.size() - 1) % 2 == 0;
    tap("Menu", backwards ? "PreviousPage" : "NextPage");
    wait(0.5);
}

/// The map offers only the checkpoints that are open, so the briefing is opened behind its back.
void Veteran::setOut(int checkpoint) {
    const ScreenContext& game = context();
    game.progress.setCurrentCheckpoint(checkpoint);
    game.windows.show_window("CTask");
    game.windows.find_window<DlgTask>("CTask")->showTask();
    navigator.settle();
    tap("CTask", "Accept");
    navigator.settle();
    tap("CGetready", "ImageView_bg/Button_01");
    until("CGame");
}

}  // namespace mg
