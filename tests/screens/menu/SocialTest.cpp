/*
 * Drives the menu's share, sign-in and restore paths through a scripted bridge, with the test
 * playing the platform's side. A tap or a launch sends a request, reply() supplies its status and
 * data, and the outcome is read from widgets and from stored profile values. Requests can stay
 * open while windows close and reopen, so several checks make sure that a repeated or late answer
 * neither pays twice nor gets lost.
 */
#include "MenuFixture.h"
#include "engine/widgets/ImageView.h"
#include "profile/UserManager.h"

namespace mg {
namespace {

using testing::EndsWith;
using testing::IsEmpty;

class SocialTest : public MenuFixture {
protected:
    SocialTest() : MenuFixture({.bridge = BridgeKind::Scripted}) {}

    std::string picture(const char* button) const {
        return dynamic_cast<ImageView&>(node("Menu", button)).texturePath();
    }

    // The first reply lets the launch reach the menu. The query must then be the latest request,
    // because the second reply is meant as its answer.
    void relaunchAndRestore(const std::string& status, const std::string& owned) {
        launch();
        reply("1", "US");
        until("Menu");
        EXPECT_EQ(takeRequests().back(), (ScriptedBridge::Request{"Utils", "query"}));
        reply(status, owned);
    }
};

TEST_F(SocialTest, ShareAndPlusOnePayOnceAndOnlyOnSuccess) {
    launchToMenu();
    tap("Menu", "Share");
    reply("0");
    EXPECT_EQ(storedNumber("Money"), 20000);

    // Each show of the menu frees the line, so two requests can be open at once.
    tap("Menu", "Share");
    returnToMenu();
    tap("Menu", "Share");
    // Both open shares succeed but only one pays: 20000 + 3000 = 23000. The first entry of
    // "button" drops to 0 to record that the reward is taken.
    reply("1");
    reply("1");
    EXPECT_EQ(text("Menu", "Dollars/Value"), "23000");
    EXPECT_FALSE(isShown("Share"));
    EXPECT_EQ(storedText("button"), "0,1,1,1");

    tap("Menu", "PlusOne");
    EXPECT_EQ(takeRequests().back()[1], "plusone");
    reply("1");
    EXPECT_EQ(storedNumber("Gold"), 15);
    EXPECT_EQ(storedText("button"), "0,0,1,1");
}

TEST_F(SocialTest, TheDrawerShowsWhoIsSignedInAndAsksOnlyOnAFreeLine) {
    launchToMenu();
    tap("Menu", "Settings");
    reply("0", "1");
    EXPECT_THAT(picture("Google"), EndsWith("/loging.png"));
    EXPECT_THAT(picture("Facebook"), EndsWith("/logoutf.png"));

    wait(0.3);
    tap("Menu", "Google");
    // Emptying the log while the Google request is still unanswered leaves the later IsEmpty check
    // to see only what reopening the drawer sends.
    takeRequests();
    tap("Menu", "CloseDrawer");
    wait(0.3);
    tap("Menu", "Settings");
    EXPECT_THAT(takeRequests(), IsEmpty());
    reply("1");
    EXPECT_THAT(picture("Google"), EndsWith("/logoutg.png"));
}

TEST_F(SocialTest, TheRestoreGrantsThePackAndAGunOnceOnly) {
    launchToMenu();
    relaunchAndRestore("1", "0_0_1_0_1_0_0_0_0_0");
    const UserManager& user = context().user;
    EXPECT_EQ(storedNumber("topup"), topup::kBought);
    EXPECT_EQ(std::pair(user.getLock().at(5), user.getLock().at(10)), std::pair(1, 1));
    EXPECT_EQ(storedText("sendLock"), "10");
    EXPECT_EQ(text("Menu", "Dollars/Value"), numberText(storedNumber("Money")));
    const std::string props = storedText("Props");
    EXPECT_NE(props, "0,0,0,0,0,0,0,0");

    set("bulletNum", "0,0,0,0,7,0,0,0,0,9,0,0,0,0,0");
    // Guns 5 and 10 now hold 7 and 9 rounds, so a second grant that refilled them would show up
    // here.
    relaunchAndRestore("1", "0_0_1_0_1_0_0_0_0_0");
    EXPECT_EQ(storedText("Props"), props);
    EXPECT_EQ(storedText("bulletNum"), "0,0,0,0,7,0,0,0,0,9,0,0,0,0,0");

    returnToMenu();
    EXPECT_THAT(takeRequests(), IsEmpty());
}

TEST_F(SocialTest, TheRestoreTakesOnlyWholeNumbersOfASuccess) {
    // Field 1 grants five medkits when it is exactly 1, field 9 is dollars and field 10 gold; an
    // eleventh field is ignored and a short list still counts. Signs, trailing letters, decimals,
    // leading spaces and overflowing numbers give nothing.
    const struct {
        const char *status, *owned;
        int medkits, dollars, gold;
    } cases[]{
        {"1", "1_0_0_0_0_0_0_0_2500_7_99", 5, 2500, 7},
        {"0", "1_0_0_0_0_0_0_0_2500_7", 0, 0, 0},
        {"1", "2_0_0_0_0_0_0_0_-5_7x", 0, 0, 0},
        {"1", "1.0________ 5_99999999999999999999", 0, 0, 0},
        {"1", "1", 5, 0, 0},
    };
    for (const auto& [status, owned, medkits, dollars, gold] : cases) {
        launchToMenu({{"kit", 0}, {"Money", 0}, {"Gold", 0}});
        relaunchAndRestore(status, owned);
        EXPECT_EQ(std::tuple(storedNumber("kit"), storedNumber("Money"), storedNumber("Gold")),
                  std::tuple(medkits, dollars, gold))
            << owned;
    }
}

}  // namespace
}  // namespace mg
