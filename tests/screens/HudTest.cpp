/*
 * Plays fights through the CGame window with taps, drags and held fingers, and compares its
 * read-outs with the scene, the arsenal and the stored profile. A test starts a raid with a chosen
 * profile, changes the state by touch or by direct calls, lets frames pass with step(), wait() or
 * until(), and often ends with quitFight() to see what was saved. With the scripted bridge a
 * payment stays open until reply() answers it, so a test decides what happens in between. The
 * drawn tests at the end measure filled pixels instead of state.
 */
#include <algorithm>

#include "battle/shooting/Hero.h"
#include "core/GameWorld.h"
#include "data/TotalData.h"
#include "engine/scene/SteadyLayer.h"
#include "engine/widgets/LoadingBar.h"
#include "host/HeadlessDisplay.h"
#include "profile/GameCom.h"
#include "profile/UserManager.h"
#include "screens/fight/hud/ReviveOffer.h"
#include "support/FightTest.h"
#include "ui/Dialage.h"

namespace mg {
namespace {

class HudTest : public FightTest {
protected:
    HudTest() : FightTest({.bridge = BridgeKind::Scripted}) {}

    void press(const std::string& button) { tap("CGame", button); }
    bool showing(const std::string& path) const { return node("CGame", path).isShown(); }
    std::optional<int> promptId() const { return context().diale.shownId(); }
    const GunConfig& gun(int id) const { return context().data.data_gunConfigs.at(id); }
    auto timesPlayed(const std::string& sound) { return std::ranges::count(audio.takeStarted(), sound); }

    // Lets one frame pass first so that the labels catch up, then joins them: "7/5" means 7 rounds
    // in the magazine and 5 in reserve.
    std::string rounds() {
        step();
        return text("CGame", "ImageView_Bullet001/Label_01") + text("CGame", "ImageView_Bullet001/Label_02");
    }

    // Holds the aiming finger down until the magazine has lost this many rounds. The magazine must
    // hold at least that many, or the count waited for is never reached.
    void shoot(int shots) {
        const int left = hud().bullet() - shots;
        down(1, *game().secondFinger());
        until([&] { return hud().bullet() == left; });
        up(1, *game().secondFinger());
    }

    // Returns once the fight awaits the revive, which may be before the offer is on the screen, as
    // another prompt can be in its way.
    void die() {
        scene().setFubenHP(0);
        until([this] { return scene().phase() == FightPhase::AwaitingRevive; });
    }
};

TEST_F(HudTest, ItsButtonsCoverTheTutorialsHolesAndLeaveTheRestForAiming) {
    fight(1);
    const std::pair<const char*, Rect> holes[]{
        {"Button_fire", {891, 75, 160, 160}},   {"Button_9", {870, 470, 261, 164}},
        {"Button_change", {1037, 227, 80, 80}}, {"Button_pause", {5, 550, 85, 85}},
        {"Button_grenade", {715, 65, 80, 80}},  {"Button_Medical", {612, 67, 80, 80}}};
    for (const auto& [button, hole] : holes) {
        const Rect box = node("CGame", button).worldBox();
        // Both shapes are upright rectangles, so two opposite corners inside the button put the
        // whole hole inside it.
        EXPECT_TRUE(box.contains({hole.x, hole.y}) && box.contains({hole.right(), hole.top()})) << button;
    }
    for (const Vec2 from : {Vec2{10, 10}, Vec2{568, 320}, Vec2{200, 608}, Vec2{711, 593}}) {
        const double before = scene().toScreen({}).x;
        drag(from, from + Vec2{10, 0});
        // A drag of 10 to the right moves the scene 40 to the left, which proves that the touch
        // reached the aiming and no button.
        EXPECT_NEAR(scene().toScreen({}).x, before - 40, 1e-6);
    }
}

TEST_F(HudTest, AReloadTakesTheGunsTimeAndWhatTheReserveHolds) {
    fight(1, {{"bulletNum", perGun({25})}});
    press("Button_change");
    EXPECT_FALSE(hud().getchangbuttle()) << "the magazine is full";

    // The 25 rounds start as 20 in the magazine and 5 in reserve. After 13 shots the magazine has
    // room for 13, but the reserve gives only its 5, hence 12/0.
    shoot(13);
    EXPECT_EQ(rounds(), "7/5");
    press("Button_change");
    const int frames = until([this] { return !hud().getchangbuttle(); });
    // until() counts frames, so the gun's reload time in seconds is multiplied by 60.
    EXPECT_NEAR(frames, manager().get_hero()->properties().bulletPackChangeTime * 60, 2);
    EXPECT_EQ(rounds(), "12/0");

    press("Button_change");
    EXPECT_FALSE(hud().getchangbuttle()) << "the reserve is empty";
}

TEST_F(HudTest, AnEmptyGunAsksForAmmunitionAndLoadsWhatIsBought) {
    fight(1, {{"bulletNum", perGun({0})}});
    // Exactly the price of one pack, so the first purchase leaves 0 and the second has to end in
    // the currency offer.
    context().user.setMoney(gun(1).bulletPackDollar);
    press("Button_fire");
    until([this] { return showing("Image"); }, 30);
    until([this] { return showing("Button_9/Alarm"); }, 30);

    press("Button_9");
    EXPECT_EQ(storedNumber("Money"), 0);
    EXPECT_FALSE(showing("Button_9/Alarm"));
    // Leaves time for the bought rounds to be loaded from the reserve into the magazine.
    wait(2);
    EXPECT_EQ(rounds(), "20/0");

    press("Button_9");
    EXPECT_EQ(promptId(), Dialage::kCurrencyOffer);
    EXPECT_FALSE(manager().paused());
    EXPECT_EQ(rounds(), "20/0");

    // The fight is not quit first, so the rounds must have been saved while it was still running.
    launch();
    EXPECT_EQ(storedText("bulletNum"), perGun({20})) << "what was paid for outlasts the program";
}

TEST_F(HudTest, EachGunKeepsItsMagazineAndNoSwitchMakesOrLosesARound) {
    // The first gun starts at 20/30 with heat 30 and the second at 4/0 with heat 7. Three shots
    // and then one leave 17 + 30 = 47 and 3 rounds to be stored.
    fight(1, {{"sendLock", "1,2"}, {"bulletNum", perGun({50, 4})}, {"Cooling", perGun({30, 7})}});
    shoot(3);
    press("Button_gun");
    EXPECT_EQ(manager().get_hero()->config().id, 2);
    EXPECT_EQ(storedNumber("Use"), 2);
    EXPECT_EQ(rounds(), "4/0");
    EXPECT_EQ(dynamic_cast<LoadingBar&>(node("CGame", "ImageView_01/LoadingBar_01")).percent(), 7);

    shoot(1);
    press("Button_gun");
    EXPECT_EQ(rounds(), "17/30");
    quitFight();
    EXPECT_EQ(storedText("bulletNum"), perGun({47, 3}));
    // These few shots leave the stored heat as it was, and the switches must not swap the two
    // values.
    EXPECT_EQ(storedText("Cooling"), perGun({30, 7}));
}

TEST_F(HudTest, ALentGunHidesTheSwitchAndCostsNoRounds) {
    fight(1036, {{"sendLock", "1,2"}, {"Use", 2}});
    EXPECT_FALSE(showing("Button_gun"));
    shoot(3);
    EXPECT_THAT(rounds(), testing::EndsWith("/∞"));
    quitFight();
    // The three shots came from the lent gun, so both owned guns keep their full count, and the
    // gun chosen before stays chosen.
    EXPECT_EQ(storedText("bulletNum"), perGun({500, 500}));
    EXPECT_EQ(storedNumber("Use"), 2);

    enterRaid(*this, 1);
    EXPECT_TRUE(showing("Button_gun"));
}

TEST_F(HudTest, AHotGunIsCooledAtAPriceForEachPoint) {
    fight(1, {{"Cooling", perGun({60})}, {"Money", 5000}});
    wait(0.6);
    // Takes the heat from 60 to 49, just too little for the button. The addCooling() below brings
    // it to 50, where the button appears and the price is 50 times the repair rate.
    hud().updateNowGunCool(11);
    step();
    EXPECT_FALSE(showing("Button_01"));
    manager().arsenal().addCooling();
    wait(0.6);
    press("Button_01");
    step();
    EXPECT_EQ(storedNumber("Money"), 5000 - 50 * gun(1).superheatRepair);
    EXPECT_FALSE(showing("Button_01"));
}

TEST_F(HudTest, TheGoalReadOutFollowsTheRaid) {
    fight(1);
    EXPECT_EQ(text("CGame", "ImageView_skeleton/Label_01"), "0/20");
    EXPECT_FALSE(showing("ImageView_clock"));
    EXPECT_FALSE(showing("Image_shield"));
    quitFight();

    enterRaid(*this, 3);
    // The same two seconds tell the clocks apart: this raid shows the time that is left, 0:44,
    // while the endless one further down shows the time that has passed, 0:02.
    wait(2);
    EXPECT_EQ(text("CGame", "ImageView_clock/Label_01"), "0:44");
    EXPECT_FALSE(showing("ImageView_skeleton") || showing("Image_money"));
    quitFight();

    enterRaid(*this, kEndlessRaidId);
    wait(2);
    EXPECT_EQ(text("CGame", "ImageView_clock/Label_01"), "0:02");
    EXPECT_TRUE(showing("Image_money"));
}

TEST_F(HudTest, SuppliesAreUsedAndThenOfferedForGoldOrElseForMoney) {
    // 84 gold is too little for the grenades, which are therefore offered for real money, but
    // enough for the medical pack at 21.
    fight(1, {{"kit", 1}, {"Grenade", 0}, {"Gold", 84}});
    scene().setFubenHP(50);
    wait(0.6);
    EXPECT_TRUE(showing("Button_Medical/Alarm"));
    press("Button_Medical");
    EXPECT_EQ(scene().fubenHp(), 100);
    EXPECT_FALSE(showing("Button_Medical/Alarm"));

    press("Button_grenade");
    EXPECT_TRUE(manager().paused());
    confirmPrompt();
    // The answer "1" means a payment that went through; the gold must stay untouched by it.
    reply("1");
    wait(0.5);
    EXPECT_EQ(storedNumber("Gold"), 84) << "one bar short of the pack";
    EXPECT_EQ(storedNumber("Grenade"), 5);
    EXPECT_FALSE(manager().paused());

    press("Button_Medical");
    confirmPrompt();
    EXPECT_EQ(storedNumber("Gold"), 84 - 21);
    EXPECT_FALSE(manager().paused());

    // The grenade needs a target on the field to score a kill, and no prompt may be left to catch
    // the tap.
    until([this] { return !manager().targets().empty() && !promptShows(); });
    wait(0.5);
    press("Button_grenade");
    EXPECT_GT(manager().get_destroy_monster_num(), 0);
    quitFight();
    // One kit was used and five were bought; of the five grenades one was thrown.
    EXPECT_EQ(storedNumber("kit"), 5);
    EXPECT_EQ(storedNumber("Grenade"), 4);
}

TEST_F(HudTest, APackPaidAfterTheFightIsStillGrantedAndResumesNothing) {
    fight(1, {{"Grenade", 0}, {"Gold", 0}});
    press("Button_grenade");
    confirmPrompt();
    wait(31);
    // The payment is still unanswered when the prompt is dismissed, and the fight goes on without
    // waiting for it.
    cancelPrompt();
    wait(0.5);
    EXPECT_FALSE(manager().paused());
    quitFight();

    reply("1");
    wait(2);
    EXPECT_EQ(storedNumber("Grenade"), 5);
    // The grenades arrive, but the late answer must not run the resume step of a fight that has
    // ended.
    EXPECT_TRUE(manager().paused());
}

TEST_F(HudTest, GoodsThatArriveInTheMiddleOfAFightOutlastItsClose) {
    fight(1, {{"Grenade", 2}});
    press("Button_grenade");
    shoot(3);
    // Grenades and rounds are added to the profile while the fight has already spent some. Closing
    // must keep both changes: 2 - 1 + 5 = 6 grenades, and 500 - 3 + 100 = 597 rounds.
    context().ledger.addProp(item::kGrenade, 5);
    List<int> rounds = context().user.getbulletNum();
    rounds.at(1) += 100;
    context().user.setbulletNum(rounds);
    wait(0.5);
    EXPECT_EQ(text("CGame", "Button_grenade/Label_01"), "6");

    quitFight();
    EXPECT_EQ(storedNumber("Grenade"), 6);
    EXPECT_EQ(context().user.getbulletNum().at(1), 597);
}

TEST_F(HudTest, TheCurrencyOffersCancelHandlerEndsWithTheFight) {
    fight(1, {{"Grenade", 0}});
    press("Button_grenade");
    cancelPrompt();
    wait(0.5);
    quitFight();

    // Starts as true so that the test also fails if no offer is made at all.
    bool hasHandler = true;
    context().ledger.onOffer = [&](const CurrencyOffer& offer) { hasHandler = offer.onBack != nullptr; };
    context().ledger.buyMoney(Currency::Gold);
    EXPECT_FALSE(hasHandler);
}

TEST_F(HudTest, TheReviveOfferWaitsForThePromptAndTheFightForItsAnswer) {
    fight(1, {{"Money", 0}});
    // Without money the ammunition button opens the currency offer, which then occupies the prompt
    // at the moment of death.
    press("Button_9");
    die();
    wait(2);
    EXPECT_EQ(promptId(), Dialage::kCurrencyOffer);

    // Pays for the currency offer. Its success must only clear the way for the revive prompt, with
    // the fight still paused and the hero not revived.
    confirmPrompt();
    reply("1");
    step();
    EXPECT_EQ(promptId(), ReviveOffer::kPromptId);
    EXPECT_TRUE(manager().paused()) << "another purchase is no revive";

    confirmPrompt();
    reply("1");
    EXPECT_EQ(scene().fubenHp(), 100);
    EXPECT_FALSE(manager().paused());

    wait(0.5);
    scene().setFubenHP(0);
    // The toast holds the prompt when the second revive offer falls due, so the offer has to keep
    // trying until the toast is gone.
    context().diale.setDiaDig(Dialage::kToast, {"toast"});
    until([this] { return promptId() == ReviveOffer::kPromptId; }, 70);
    confirmPrompt();
    reply("0");
    EXPECT_EQ(scene().phase(), FightPhase::Ending) << "a failed payment declines";
}

TEST_F(HudTest, AnOfferThatThePromptRefusesLeavesTheFightRunning) {
    fight(1, {{"Grenade", 0}});
    const Vec2 button = node("CGame", "Button_grenade").worldPosition();
    // The finger goes down while the prompt is free and comes up after the toast has taken it, so
    // the button's offer is refused. Pausing for a refused offer would leave the fight stuck, with
    // no prompt to resume it.
    down(1, button);
    context().diale.setDiaDig(Dialage::kToast, {"toast"});
    up(1, button);
    EXPECT_EQ(promptId(), Dialage::kToast);
    EXPECT_FALSE(manager().paused());
}

TEST_F(HudTest, TheEndLettersTakeTwoSecondsAndEveryTouch) {
    fight(1);
    die();
    cancelPrompt();
    wait(0.5);
    const Vec2 view = scene().toScreen({});
    // Neither the aiming drag nor the pause button may have an effect while the letters are shown.
    drag({200, 200}, {250, 200});
    press("Button_pause");
    EXPECT_EQ(scene().toScreen({}), view);
    EXPECT_FALSE(shows("CPause"));
    std::string word;
    for (const char* letter : {"1", "2", "3", "4"}) word += text("CGame", std::string("BitmapLabel") + letter);
    EXPECT_EQ(word, "FAIL");
    // Two seconds are 120 frames. The wait after the cancelled offer used 30 and the touches above
    // about 14, so some 76 remain.
    EXPECT_NEAR(until([this] { return !shows("CGame"); }), 120 - 30 - 14, 2);
}

TEST_F(HudTest, TheComboBannerRunsAtItsMarksAndSoundsAreSpaced) {
    fight(1);
    manager().gamePusefun();
    hud().setCombo(8, 0, 100);
    hud().setCombo(9, 0, 100);
    // Two headshots in the same moment make a single sound.
    EXPECT_EQ(timesPlayed("sounds/headshot.mp3"), 1);
    EXPECT_FALSE(showing("Panel_Com_1") || showing("Panel_Com/Label_2"));

    hud().setCombo(10, 20, 100);
    EXPECT_TRUE(showing("Panel_Com_1"));
    wait(2.1);
    EXPECT_TRUE(showing("Panel_Com/Label_2"));
    EXPECT_EQ(text("CGame", "Panel_Com/Label_2"), "Damage +20%");

    hud().setCombo(99, 40, 100);
    wait(2.1);
    // The wait before this lets an earlier banner run out, so one seen here could only have been
    // started by the 100.
    hud().setCombo(100, 60, 100);
    EXPECT_FALSE(showing("Panel_Com_1"));
    hud().setCombo(0, 0, 0);
    EXPECT_FALSE(showing("Panel_Com"));

    hud().HurtEff();
    hud().HurtEff();
    EXPECT_EQ(timesPlayed("sounds/injuredSound2.mp3"), 1);
}

/// A fight drawn at one and a half times the design's density, as a software rasteriser draws it in a window of
/// 1704 x 960.
class DrawnHudTest : public FightTest {
protected:
    DrawnHudTest() : FightTest({.bridge = BridgeKind::Scripted, .draws = true, .pixels = {1704, 960}}) {}

    /// The pixels that a frame fills once what it draws has had the frames to settle, and to be drawn as pictures.
    double settledFill() {
        // Draws two frames more than kSteadyFrames and counts the fill of the last one alone.
        for (int frame = 0; frame <= SteadyLayer::kSteadyFrames + 1; ++frame) display().draw(game().engine());
        return display().filledPixels();
    }
};

TEST_F(DrawnHudTest, TheControlsOverTheFieldFillOneLayerWhileTheyStayAsTheyAre) {
    fight(1);
    manager().gamePusefun();
    // Without the field, which changes as it will, a frame holds the controls alone.
    context().world.layers.get_layer_terrain()->parent()->setVisible(false);
    const double settled = settledFill();
    // Scaled, the controls are drawn part by part, each filtered, as they are.
    hud().view->setScale(0.999);
    const double partByPart = settledFill();
    // The single layer must save more than 4 percent of the fill.
    EXPECT_LT(settled, 0.96 * partByPart);
}

TEST_F(DrawnHudTest, TheWeaponPanelFillsOneLayerWhileItsRoundsAndHeatChangeWithEveryShot) {
    fight(1);
    context().world.layers.get_layer_terrain()->parent()->setVisible(false);
    // The gun's picture has come in.
    for (int frame = 0; frame <= SteadyLayer::kSettledFrames; ++frame) display().draw(game().engine());
    // The finger is not lifted again, so the gun keeps firing through both measurements.
    down(1, *game().secondFinger());
    const auto fillWhileFiring = [&] {
        double filled = 0;
        // The first half of the frames lets the layers settle; the fill is averaged over the
        // second half.
        for (int frame = 0; frame < 4 * SteadyLayer::kSteadyFrames; ++frame) {
            // Raises the heat in every frame, so the read-out has something to change even between
            // shots.
            manager().arsenal().addCooling();
            step();
            display().draw(game().engine());
            if (frame >= 2 * SteadyLayer::kSteadyFrames) filled += display().filledPixels();
        }
        return filled / (2 * SteadyLayer::kSteadyFrames);
    };
    const int before = hud().bullet();
    const double withPanel = fillWhileFiring();
    // Hiding the panel and measuring again leaves, as the difference, what the panel alone fills.
    node("CGame", "Button_9").setVisible(false);
    const double withoutPanel = fillWhileFiring();
    // Confirms that shots were really fired; a gun at rest would make the comparison meaningless.
    EXPECT_LT(hud().bullet(), before);
    // The panel's picture, and its numbers and heat over it: drawn part by part, it fills a third more.
    const double picture = 262 * 164 * 1.5 * 1.5;
    // The picture covers 96678 pixels at this density, so the limit is about 111180, while a third
    // more would be about 128900.
    EXPECT_LT(withPanel - withoutPanel, 1.15 * picture);
}

}  // namespace
}  // namespace mg
