#include "data/text/Strings.h"

#include <gmock/gmock.h>

#include <set>

#include "data/text/LanguageFile.h"
#include "engine/base/AssetFolder.h"
#include "engine/base/Error.h"
#include "harness/SourceTree.h"
#include "harness/TempFolder.h"

namespace mg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Names, and words that a language really shares with English.
const std::set<std::string> kSameAsEnglish = {"Dollars", "Grenade", "Level ", "min", "Pause", "Shop"};

auto failsWith(const std::string& message) {
    return ThrowsMessage<AssetError>(HasSubstr(message));
}

TEST(Strings, FollowTheCountryAndFallToEnglishForAnUnknownOne) {
    const AssetFolder assets(sourceAssets());
    Strings strings(assets);
    EXPECT_EQ(strings.language(), ENGLISH_);

    strings.setCountry("TW");
    EXPECT_EQ(strings.language(), FANTI);
    EXPECT_EQ(strings.folder(), "CUI/game/Font/Character");
    EXPECT_EQ(strings.label("开始自").text, "開  始");
    EXPECT_EQ(strings.label("击败率").suffix, "%的玩家！");
    EXPECT_EQ(strings.label("护甲自").font, "/wr_50.fnt");
    EXPECT_EQ(strings.text(1702, ENGLISH_), "WIN!");

    strings.setCountry("BR");
    EXPECT_EQ(strings.country(), "US");
    EXPECT_EQ(strings.label("射击次数").text, "Total Shots");
    EXPECT_EQ(strings.label("射击次数").font, "");
}

TEST(Strings, ReadOnlyTheLanguageInUseAndOnlyOnce) {
    AssetFolder assets(sourceAssets());
    std::vector<std::string> reads;
    assets.onRead = [&](const std::string& path) { reads.push_back(path); };

    Strings strings(assets);
    strings.setCountry("DE");
    EXPECT_EQ(strings.text(3116), "Abbrechen");
    EXPECT_EQ(strings.list(102).back(), "");
    EXPECT_THAT(reads, ElementsAre("text/de.json"));
}

TEST(Strings, NameTheFileAndTheEntryThatIsMissing) {
    const TempFolder folder;
    folder.write("text/en.json", R"({"texts": {"1": "one", "2": ["a"]}, "labels": {}, "captions": {"hi": "Hi"}})");
    const AssetFolder assets(folder.path());
    Strings strings(assets);

    EXPECT_EQ(strings.named("hi"), "Hi");
    EXPECT_THAT([&] { strings.text(2); }, failsWith("text/en.json: there is no text 2"));
    EXPECT_THAT([&] { strings.list(1); }, failsWith("text/en.json: there is no list 1"));
    EXPECT_THAT([&] { strings.label("hi"); }, failsWith("text/en.json: there is no label hi"));
    EXPECT_THAT([&] { strings.named("bye"); }, failsWith("text/en.json: there is no caption bye"));
    strings.setCountry("FR");
    EXPECT_THAT([&] { strings.text(1); }, failsWith("text/fr.json"));
}

TEST(Strings, NameThePlaceWhereAFileIsMalformed) {
    const std::pair<std::string, std::string> cases[] = {
        {"{\n\"texts\": {,", "line 2"},
        {R"({"texts": {}, "captions": {}})", "text/en.json: labels"},
        {R"({"texts": {"7a": "x"}})", "text/en.json: texts/7a"},
        {R"({"texts": {"7": ["x", 1]}})", "text/en.json: texts/7"},
        {R"({"texts": {}, "labels": {"高": {"suffix": "!"}}})", "text/en.json: labels/高"},
        {R"({"texts": {}, "labels": {}, "captions": {"hi": null}})", "text/en.json: captions/hi"},
    };
    for (const auto& [content, place] : cases) {
        const TempFolder folder;
        folder.write("text/en.json", content);
        const AssetFolder assets(folder.path());
        EXPECT_THAT([&] { Strings(assets).text(7); }, failsWith(place)) << content;
    }
}

TEST(Translations, HoldEveryEnglishEntryInTheirOwnWords) {
    const AssetFolder assets(sourceAssets());
    const auto english = LanguageFile(assets, "en").everyText();
    for (const CountryLanguage& row : Text_Language) {
        if (row.language == ENGLISH_) continue;
        SCOPED_TRACE(row.code);
        auto translation = LanguageFile(assets, row.code).everyText();
        for (const auto& [place, text] : english) {
            const auto entry = translation.extract(place);
            if (!entry) {
                ADD_FAILURE() << place << " is missing";
            } else if (text.empty()) {
                EXPECT_EQ(entry.mapped(), "") << place;
            } else {
                EXPECT_NE(entry.mapped(), "") << place;
                EXPECT_TRUE(entry.mapped() != text || kSameAsEnglish.contains(text)) << place << " is still English";
            }
        }
        EXPECT_THAT(translation, testing::IsEmpty()) << "English has no such entries";
    }
}

}  // namespace
}  // namespace mg
