/*
 * Puts questions on the shared prompt, answers them, and checks who is told, what is charged and
 * what the prompt shows next. Handlers append their tag and the prompt's id to one list, so a
 * single comparison proves who heard an answer, how often and in what order. Gold starts at the
 * fixture's 30, and the expected balances count from there. A second suite repeats a layout check
 * for each entry of Text_Language.
 */
#include "profile/GameCom.h"
#include "profile/sdk_test.h"
#include "support/EveryLanguage.h"
#include "ui/TestWindow.h"

namespace mg {
namespace {

using testing::ElementsAre;

class DialageTest : public WindowFixture {
protected:
    DialageTest() { diale.setCallFuncs(noting("screen")); }

    // Copies the tag into the handler, so it outlives this call. noting("screen") called with id 1
    // records "screen1".
    PromptHandler noting(const std::string& who) {
        return [this, who](int id) { heard.push_back(who + std::to_string(id)); };
    }

    /// A deal of gold bars for nothing, answered as the ledger's deals answer.
    std::function<DealOutcome()> goldDeal(int amount) {
        // The ledger is asked when the prompt runs the deal, not when the question is built, so
        // the balance at the answer decides between Done and Short.
        return [this, amount] {
            const bool paid = context().ledger.Goldmode(Currency::Gold, amount);
            return DealOutcome{.result = paid ? DealOutcome::Result::Done : DealOutcome::Result::Short};
        };
    }

    void askGold(int amount) { diale.setDiaDig(1, {"Buy?", PromptKind::Gold, amount, {}, 0, goldDeal(amount)}); }

    // Only the cancel side gets a caption and a handler here. A purchase that pays is therefore
    // heard by the screen's handler, as "screen7".
    void askPurchase() {
        diale.setDiaDig(7, {"Gold!", PromptKind::Gold, 600, 10, 29}, {.btn2 = "返回", .btn2Fun = noting("cancel")});
    }

    const TestWindow& below = open("below");
    Dialage& diale = context().diale;
    std::vector<std::string> heard;
};

TEST_F(DialageTest, ChargesOnceForTheHandlerInForceAtItsOpening) {
    askGold(10);
    EXPECT_FALSE(diale.setDiaDig(2, {"Dropped"}));
    diale.setCallFuncs(noting("later"));
    tap({20, 20});
    confirmPrompt();
    // A further tap on the button after the confirm must not pay again: the balance ends at 30 -
    // 10 = 20, not at 10.
    tap("diale", "Button_20");
    tap({20, 20});
    wait(2);
    EXPECT_EQ(storedNumber("Gold"), 20);
    EXPECT_THAT(heard, ElementsAre("screen1"));
    EXPECT_EQ(below.taps, 0);
    tap({20, 20});
    EXPECT_EQ(below.taps, 1);
}

TEST_F(DialageTest, AHandlerCountsOnlyWithItsCaption) {
    // Without a caption the handler is ignored and the screen hears id 1; with one, the prompt's
    // own handler hears id 2 in the screen's place.
    diale.setDiaDig(1, {"?"}, {.btn1Fun = noting("own")});
    confirmPrompt();
    diale.setDiaDig(2, {"?"}, {.btn1 = "武器自", .btn1Fun = noting("own")});
    EXPECT_EQ(text("diale", "BitmapLabel_27"), "Weapons");
    confirmPrompt();
    EXPECT_THAT(heard, ElementsAre("screen1", "own2"));
}

TEST_F(DialageTest, AShortfallOnlyEverOpensTheOffer) {
    // One more than the 30 in store, the smallest possible shortfall.
    askGold(31);
    confirmPrompt();
    set("Gold", 40);
    // Gold was raised to 40 before the offer came up, enough for the deal of 31. The balance
    // staying at 40 shows that the deal is not tried again.
    wait(0.8);
    EXPECT_EQ(diale.shownId(), Dialage::kCurrencyOffer);
    EXPECT_EQ(storedNumber("Gold"), 40);
    EXPECT_EQ(text("diale", "BitmapLabel_55"), "$ 10.00");

    confirmPrompt();
    // The offer pays 600 on top of the 40. The screen hears only id 0, never 1, because the
    // question itself ended short.
    reply("1");
    EXPECT_EQ(storedNumber("Gold"), 640);
    EXPECT_THAT(heard, ElementsAre("screen0"));
}

TEST_F(DialageTest, ARefusedDealNeitherTellsTheScreenNorOpensAnOffer) {
    diale.setDiaDig(
        1, {"Buy?", PromptKind::Gold, 5, {}, 0, [] { return DealOutcome{.result = DealOutcome::Result::Refused}; }});
    confirmPrompt();
    wait(2);
    EXPECT_FALSE(promptShows());
    EXPECT_TRUE(heard.empty());
}

TEST_F(DialageTest, TheOfferDoesNotFollowThePlayerToAnotherWindow) {
    askGold(31);
    confirmPrompt();
    // The other window opens before the offer has come up. Two seconds are ample, as the offer
    // shows within 0.8 when the player stays.
    open("next");
    wait(2);
    EXPECT_FALSE(promptShows());
}

TEST_F(DialageTest, AFailedPurchaseCancelsAndEndsInAToast) {
    askPurchase();
    confirmPrompt();
    reply("0");
    wait(0.9);
    EXPECT_EQ(diale.shownId(), Dialage::kToast);
    wait(1);
    EXPECT_FALSE(promptShows());
    EXPECT_EQ(storedNumber("Gold"), 30);
    EXPECT_THAT(heard, ElementsAre("cancel7"));
}

TEST_F(DialageTest, AnUnansweredPurchaseCanBeLeftAfterHalfAMinuteAndStillPays) {
    askPurchase();
    confirmPrompt();
    // The second confirm must not start another request, hence the count of one below.
    confirmPrompt();
    // At 29 seconds the cancel is still ignored; one second later it closes the prompt.
    wait(29);
    cancelPrompt();
    EXPECT_TRUE(promptShows());
    EXPECT_EQ(openRequests(), 1);
    wait(1);
    cancelPrompt();
    EXPECT_FALSE(promptShows());

    // The bridge is still busy, so this request is dropped; the prompt must stay usable.
    diale.setCallFuncs(noting("later"));
    askPurchase();
    confirmPrompt();
    cancelPrompt();
    askGold(1);
    // This answers the first purchase, although a gold question shows by now. It pays 30 + 600 =
    // 630 and reports to "screen", the handler in force when that purchase was opened, and the
    // question with id 1 stays up.
    reply("1");
    EXPECT_EQ(storedNumber("Gold"), 630);
    EXPECT_THAT(heard, ElementsAre("cancel7", "cancel7", "screen7"));
    EXPECT_EQ(diale.shownId(), 1);
}

TEST_F(DialageTest, APromptOpenedDuringTheSlideOutArrives) {
    askGold(1);
    cancelPrompt();
    step(3);
    EXPECT_TRUE(diale.setDiaDig(1, {"Buy?", PromptKind::Gold, 2, {}, 0, goldDeal(2)}));
    wait(1);
    EXPECT_EQ(context().world.layers.get_layer_ui()->get("diale").position(), Vec2{}) << "stranded off screen";
    EXPECT_TRUE(node("diale", "Button_20").isShown());
    confirmPrompt();
    // Only the second question is charged, 30 - 2 = 28; the cancelled one cost nothing.
    EXPECT_EQ(storedNumber("Gold"), 28);
}

class PromptPlacesTest : public GameTest, public testing::WithParamInterface<CountryLanguage> {
protected:
    PromptPlacesTest() : GameTest({.country = std::string(GetParam().country)}) { launchToMenu(); }
};

// The amount's row stands lower in Japanese than in the other languages.
TEST_P(PromptPlacesTest, ThePriceLineStandsBetweenTheAmountAndTheButtons) {
    context().diale.setDiaDig(3, {"?", PromptKind::Medkit, 5, 1.0, 1});
    wait(0.5);
    // World y grows upwards, so the price's top may touch but not pass the icon's lower edge, and
    // its lower edge may not go below the button's top.
    const Rect icon = node("diale", "AmountRow/Image_39").worldBox();
    const Rect price = node("diale", "BitmapLabel_55").worldBox();
    const Rect button = node("diale", "Button_20").worldBox();
    EXPECT_LE(price.top(), icon.y);
    EXPECT_GE(price.y, button.top());
}

INSTANTIATE_TEST_SUITE_P(Nine, PromptPlacesTest, testing::ValuesIn(Text_Language), countryOf);

}  // namespace
}  // namespace mg
