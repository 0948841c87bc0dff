/*
 * Checks the answers that the desktop bridge gives to payment, utility and sign-in requests, and
 * how a locale is turned into a country.
 */
#include "host/DesktopBridge.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

TEST(DesktopBridge, AnswersAtOnceAndRemembersSignIns) {
    DesktopBridge bridge("FR");
    const auto ask = [&](const std::string& kind, const std::string& action) {
        // Stays "none" unless the callback runs before `pay` returns, so each expectation also
        // checks that the answer is immediate.
        std::string answer = "none";
        bridge.pay(kind, action, "", "", "",
                   [&](const auto& status, const auto& data) { answer = status + "/" + data; });
        return answer;
    };
    EXPECT_EQ(ask("Utils", "getcountryiso"), "1/FR");
    EXPECT_EQ(ask("Utils", "purchase"), "1/");
    EXPECT_EQ(ask("Utils", "query"), "1/0_0_0_0_0_0_0_0_0_0");
    EXPECT_EQ(ask("Pay", "exit"), "3/");
    EXPECT_EQ(ask("GoogleInterface", "checklogin"), "0/0");
    EXPECT_EQ(ask("FacebookInterface", "login"), "1/");
    // The sign-in went through another kind, yet this one sees it.
    EXPECT_EQ(ask("GoogleInterface", "checklogin"), "0/1");
}

TEST(DesktopBridge, TheCountryFollowsTheLocalesLanguage) {
    // Chinese is told apart by script before region: zh-Hans-HK gives CN, though zh_HK gives TW.
    const std::pair<const char*, const char*> cases[] = {
        {"zh_TW.UTF-8", "TW"}, {"zh_HK", "TW"}, {"zh-Hant", "TW"}, {"zh-Hans-HK", "CN"}, {"zh", "CN"},
        {"pt_BR", "PT"},       {"ja_JP", "JP"}, {"de_CH", "DE"},   {"en_DE", "US"},      {"ru_RU", "US"},
        {"fr.UTF-8", "FR"},    {"C", "US"},     {"", "US"},
    };
    for (const auto& [locale, country] : cases) EXPECT_EQ(countryOfLocale(locale), country) << locale;
}

}  // namespace
}  // namespace mg
