/*
 * Checks how Compute turns actions of the game into requests on a bridge and hands the replies
 * back to listeners. A call goes from compute through line to the scripted bridge, where
 * takeRequests() shows what was sent and reply() answers it; a listener adds its prefix and the
 * reply to heard. The paying guard in line outlasts a single call, so the order of requests and
 * replies decides what is sent, refused or dropped.
 */
#include "profile/ProfileFixture.h"

namespace mg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Request = ScriptedBridge::Request;
using ComputeTest = ProfileFixture;

TEST_F(ComputeTest, APurchaseWaitsForItsReplyAndASecondOneIsDropped) {
    compute.Androidpay(4, listener("first:"), listener("too:"));
    compute.Androidpay(7, listener("second:"));
    EXPECT_THAT(bridge.takeRequests(), ElementsAre(Request{"Utils", "purchase", "m16", "m16", "1.5"}));
    EXPECT_THAT(heard, IsEmpty());
    bridge.reply("0");
    EXPECT_THAT(heard, ElementsAre("first:0", "too:0"));
    EXPECT_FALSE(line.isPaying());
}

TEST_F(ComputeTest, WithoutABridgeOrWithItBypassedEverythingSucceedsAtOnce) {
    sdk_test noLine(nullptr);
    Compute alone(noLine, data, strings);
    for (Compute* facade : {&alone, &compute}) {
        // The facade without a bridge runs with the flag off and the one with a bridge runs with
        // it on, so each pass tries one of the two reasons for not asking the bridge.
        data.flags.boolWrap = facade == &compute;
        heard.clear();
        EXPECT_TRUE(facade->Androidpay(4, listener("pay:"), listener("too:")));
        facade->SDK(SdkKind::GoogleShare, listener("share:"));
        facade->SDK(SdkKind::Advert);
        EXPECT_THAT(heard, ElementsAre("pay:1", "share:1"));
    }
    EXPECT_THAT(bridge.takeRequests(), IsEmpty());
}

TEST_F(ComputeTest, ABusyBridgeRefusesASocialAction) {
    compute.SDK(SdkKind::SubmitScore, {}, "12");
    compute.SDK(SdkKind::FacebookLike, listener());
    EXPECT_THAT(heard, ElementsAre("0"));
    EXPECT_THAT(bridge.takeRequests(), ElementsAre(Request{"GoogleInterface", "submit", "12", "", ""}));
}

TEST_F(ComputeTest, OnlyTheRequestThatSetTheGuardClearsIt) {
    compute.SDK(SdkKind::FacebookInvite, listener("invite:"));
    EXPECT_FALSE(line.isPaying());
    compute.Androidpay(4, listener("late:"));
    // Clears the guard while the purchase of 4 still waits, so that the purchase of 7 can set it
    // anew. Replies go to the oldest request first: invite, late, current. The guard belongs to
    // the last of them, so it holds through two replies and falls with the third.
    line.clearPaying();
    compute.Androidpay(7, listener("current:"));

    bridge.reply("1");
    bridge.reply("1");
    EXPECT_TRUE(line.isPaying());
    bridge.reply("1");
    EXPECT_FALSE(line.isPaying());
    EXPECT_THAT(heard, ElementsAre("invite:1", "late:1", "current:1"));
}

TEST_F(ComputeTest, AReplyHandlerMaySendTheNextRequest) {
    // The login goes out from inside the reply, and finishing the first request must not clear the
    // guard that the login has set.
    compute.SDK(SdkKind::FacebookLike, [this](const auto&, const auto&) { compute.SDK(SdkKind::FacebookLogin); });
    bridge.reply("0");
    EXPECT_EQ(bridge.takeRequests().back(), (Request{"FacebookInterface", "login", "", "", ""}));
    EXPECT_TRUE(line.isPaying());
}

TEST_F(ComputeTest, AReplyToAGameThatHasEndedIsDropped) {
    // The sdk_test is a temporary that is gone at the end of this statement, while its request
    // stays open on the bridge.
    sdk_test(&bridge).pay("Utils", "query", "", "", "", listener());
    EXPECT_TRUE(bridge.reply("1"));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ComputeTest, TheDomesticEditionBuysByChannelAndSendsNoSocialAction) {
    data.flags.bEnglish = false;
    compute.SDK(SdkKind::FacebookLike, listener());
    compute.Androidpay(16);
    EXPECT_THAT(bridge.takeRequests(), ElementsAre(Request{"Pay", "16", "revive", "复活礼包", "1"}));
    EXPECT_FALSE(line.isPaying());
}

TEST_F(ComputeTest, HostQuestionsAreLeftToTheGameUnlessTheBuildAsksThem) {
    const auto askMusic = [this] {
        const auto note = [this](const char* word) { return [this, word] { heard.emplace_back(word); }; };
        compute.SdkMusic(note("on"), note("off"), note("left"));
    };
    EXPECT_FALSE(compute.Exit(listener()));
    askMusic();
    EXPECT_EQ(bridge.openCount(), 0);

    data.flags.boff = false;
    compute.ExitOK(listener());
    askMusic();
    EXPECT_THAT(bridge.takeRequests(), ElementsAre(Request{"Pay", "exitok"}, Request{"Pay", "music"}));
    bridge.reply("1");
    bridge.reply("0");
    // "3" comes from Exit and "left" from the first music question, both answered without a
    // request; "1" and "off" follow from the replies to exitok and music.
    EXPECT_THAT(heard, ElementsAre("3", "left", "1", "off"));
}

TEST_F(ComputeTest, ThePurchaseSentenceNamesTheCountInEachLanguage) {
    for (const CountryLanguage& language : Text_Language) {
        strings.setCountry(language.country);
        EXPECT_THAT(compute.setstr01(5), testing::HasSubstr("5")) << language.country;
    }
    for (const auto& [country, sentence] :
         {std::pair{"US", "Buy 5 for"}, {"ES", "Comprar 5 por"}, {"CN", "购买5个需要花费"}}) {
        strings.setCountry(country);
        EXPECT_EQ(compute.setstr01(5), sentence);
    }
}

}  // namespace
}  // namespace mg
