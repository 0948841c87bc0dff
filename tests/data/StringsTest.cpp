/*
 * Checks how game texts are looked up, then checks the language files against one another. The
 * Strings tests choose a country and ask for texts, lists, labels and captions; a file is read at
 * the first lookup, and a fault throws AssetError naming the file and the place. The Translations
 * tests load the real files through LanguageFile and match entries by their place, the key that
 * everyText gives them, such as "text 701". Where the order of entries or the separate parts of a
 * label matter, a test parses the JSON again itself.
 */
#include "data/text/Strings.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>

#include "data/text/LanguageFile.h"
#include "engine/base/AssetFolder.h"
#include "engine/base/Error.h"
#include "engine/text/Unicode.h"
#include "harness/SourceTree.h"
#include "harness/TempFolder.h"

namespace mg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Names, and words that a language really shares with English.
const std::set<std::string> kSameAsEnglish = {"Dollars", "Grenade", "Level ", "min", "Pause", "Shop"};

// The matcher runs a callable rather than comparing a value, so each use wraps its lookup in a
// lambda. The message need only contain the given part.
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
    // The second argument asks for English although FANTI is the language in use.
    EXPECT_EQ(strings.text(1702, ENGLISH_), "WIN!");

    strings.setCountry("BR");
    // The stored country is replaced as well as the language: after "BR" it reads "US".
    EXPECT_EQ(strings.country(), "US");
    EXPECT_EQ(strings.label("射击次数").text, "Total Shots");
    EXPECT_EQ(strings.label("射击次数").font, "");
}

TEST(Strings, ReadOnlyTheLanguageInUseAndOnlyOnce) {
    AssetFolder assets(sourceAssets());
    std::vector<std::string> reads;
    // The hook is in place before Strings is built, so a read made by the constructor would be
    // recorded too.
    assets.onRead = [&](const std::string& path) { reads.push_back(path); };

    Strings strings(assets);
    strings.setCountry("DE");
    EXPECT_EQ(strings.text(3116), "Abbrechen");
    EXPECT_EQ(strings.list(102).back(), "");
    // Choosing the country and two lookups made one read between them, and English, the language
    // at the start, was not read.
    EXPECT_THAT(reads, ElementsAre("text/de.json"));
}

TEST(Strings, NameTheFileAndTheEntryThatIsMissing) {
    const TempFolder folder;
    folder.write("text/en.json", R"({"texts": {"1": "one", "2": ["a"]}, "labels": {}, "captions": {"hi": "Hi"}})");
    const AssetFolder assets(folder.path());
    Strings strings(assets);

    EXPECT_EQ(strings.named("hi"), "Hi");
    // The first three lookups ask for an entry that exists as another kind: 2 is a list, 1 is a
    // text and "hi" is a caption. A lookup must refuse it rather than convert it.
    EXPECT_THAT([&] { strings.text(2); }, failsWith("text/en.json: there is no text 2"));
    EXPECT_THAT([&] { strings.list(1); }, failsWith("text/en.json: there is no list 1"));
    EXPECT_THAT([&] { strings.label("hi"); }, failsWith("text/en.json: there is no label hi"));
    EXPECT_THAT([&] { strings.named("bye"); }, failsWith("text/en.json: there is no caption bye"));
    // This call stands outside a matcher, so choosing a country whose file is absent must not
    // throw. The failure belongs to the lookup that follows.
    strings.setCountry("FR");
    EXPECT_THAT([&] { strings.text(1); }, failsWith("text/fr.json"));
}

TEST(Strings, NameThePlaceWhereAFileIsMalformed) {
    // The order of the checks shows here. The texts/7a content has neither labels nor captions,
    // yet the bad key is what gets named, so texts are checked before a missing section is
    // reported. In the same way a faulty label is named although captions are missing.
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
        // The lookup only sets off the reading. These contents fail while they are loaded, before
        // text 7 is looked for.
        EXPECT_THAT([&] { Strings(assets).text(7); }, failsWith(place)) << content;
    }
}

TEST(Translations, HoldEveryEnglishEntryInTheirOwnWords) {
    const AssetFolder assets(sourceAssets());
    const auto english = LanguageFile(assets, "en").everyText();
    for (const CountryLanguage& row : Text_Language) {
        if (row.language == ENGLISH_) continue;
        SCOPED_TRACE(row.code);
        // This map is changed below: extract takes out each entry that English has, so what
        // remains after the loop are entries that English lacks.
        auto translation = LanguageFile(assets, row.code).everyText();
        for (const auto& [place, text] : english) {
            const auto entry = translation.extract(place);
            if (!entry) {
                ADD_FAILURE() << place << " is missing";
            } else if (text.empty()) {
                // A text that is empty in English is blank on purpose and must stay blank in the
                // translation.
                EXPECT_EQ(entry.mapped(), "") << place;
            } else {
                EXPECT_NE(entry.mapped(), "") << place;
                EXPECT_TRUE(entry.mapped() != text || kSameAsEnglish.contains(text)) << place << " is still English";
            }
        }
        EXPECT_THAT(translation, testing::IsEmpty()) << "English has no such entries";
    }
}

/// The keys of a section in the order in which the file lists them.
std::vector<std::string> keysInFileOrder(const AssetFolder& assets, const std::string& path, const char* section) {
    // ordered_json keeps the keys as the file lists them. The plain json type would sort them, and
    // the order tests could then not fail for captions.
    const auto file = nlohmann::ordered_json::parse(assets.read(path));
    std::vector<std::string> keys;
    for (const auto& entry : file.at(section).items()) keys.push_back(entry.key());
    return keys;
}

/// A new entry goes where its key says, so that nine files stay easy to compare line by line.
TEST(Translations, ListTheirNumberedTextsByNumberAndTheirCaptionsByKey) {
    const AssetFolder assets(sourceAssets());
    // As strings, "1002" would come before "202"; as numbers it comes after.
    const auto byNumber = [](const std::string& left, const std::string& right) {
        return std::stoi(left) < std::stoi(right);
    };
    for (const CountryLanguage& row : Text_Language) {
        const std::string path = "text/" + std::string(row.code) + ".json";
        SCOPED_TRACE(path);
        const auto texts = keysInFileOrder(assets, path, "texts");
        // The message is built only when the check fails, so is_sorted_until then points at a real
        // key and not at the end.
        EXPECT_TRUE(std::ranges::is_sorted(texts, byNumber))
            << *std::ranges::is_sorted_until(texts, byNumber) << " is out of order";
        const auto captions = keysInFileOrder(assets, path, "captions");
        EXPECT_TRUE(std::ranges::is_sorted(captions)) << *std::ranges::is_sorted_until(captions) << " is out of order";
    }
}

/// A space at the end of a line shifts a centred line aside and is seen nowhere else. Only the texts that the game
/// runs into what follows them end in one, and a label's text before its value.
TEST(Translations, EndNoLineInASpace) {
    const std::set<std::string> runOn = {"text 701",  "text 919",  "text 1705", "text 1801",
                                         "text 1904", "text 1905", "text 2314"};
    const AssetFolder assets(sourceAssets());
    for (const CountryLanguage& row : Text_Language) {
        SCOPED_TRACE(row.code);
        const std::string path = "text/" + std::string(row.code) + ".json";
        std::map<std::string, std::string> lines;
        // Labels are left out here because the rule for them depends on whether they have a
        // suffix, which is read from the JSON below.
        for (const auto& [place, text] : LanguageFile(assets, row.code).everyText()) {
            if (!place.starts_with("label ")) lines[place] = text;
        }
        // The section is copied out, since the parsed document is a temporary that is gone after
        // this line.
        const auto labels = nlohmann::json::parse(assets.read(path)).at("labels");
        for (const auto& entry : labels.items()) {
            const auto& label = entry.value();
            std::string text = label.at("text").get<std::string>();
            if (!label.contains("suffix")) {
                lines["label " + entry.key()] = text;
                continue;
            }
            // With a suffix, the line on screen ends in the suffix, so that is what must not end
            // in a space.
            lines["label " + entry.key()] = label.at("suffix").get<std::string>();
            // A value follows this text, so its trailing spaces are allowed and cut off before the
            // check: "Level " is stored as "Level". A text of nothing but spaces becomes empty,
            // because npos + 1 is 0. Spaces before a line break inside the text are still found.
            lines["label " + entry.key() + " before its value"] = text.erase(text.find_last_not_of(' ') + 1);
        }
        for (const auto& [place, text] : lines) {
            EXPECT_THAT(text, testing::Not(HasSubstr(" \n"))) << place;
            EXPECT_TRUE(runOn.contains(place) || !text.ends_with(' ')) << place;
        }
    }
}

/// Chinese and Japanese set their punctuation at the width of their characters; a Latin mark after one looks stray.
TEST(Translations, PunctuateChineseAndJapaneseInTheirOwnMarks) {
    const AssetFolder assets(sourceAssets());
    for (const char* code : {"zh-CN", "zh-TW", "ja"}) {
        for (const auto& [place, text] : LanguageFile(assets, code).everyText()) {
            // Decoding first makes each element a whole character; in UTF-8 bytes the range below
            // would mean nothing.
            const std::u32string characters = decodeUtf8(text);
            // Starting at 1 gives each character a predecessor, and an empty text skips the loop.
            for (std::size_t index = 1; index < characters.size(); ++index) {
                // The range runs from the start of the kana to the end of the common ideographs. A
                // colon after 武 (0x6B66) fails, while one after a Latin letter or a digit passes.
                const bool afterIdeograph = characters[index - 1] >= 0x3040 && characters[index - 1] <= 0x9FFF;
                EXPECT_FALSE(afterIdeograph &&
                             std::u32string_view(U"!?,:;").find(characters[index]) != std::u32string_view::npos)
                    << code << ' ' << place;
            }
        }
    }
}

/// The weapons screen and the mercenaries' cards measure guns by the same qualities and are unlocked by the same
/// rule, which a player should find in the same words.
TEST(Translations, SayTheSameThingAlikeOnTheWeaponsAndMercenaryScreens) {
    const AssetFolder assets(sourceAssets());
    for (const CountryLanguage& row : Text_Language) {
        const LanguageFile file(assets, row.code);
        for (const auto& [weapons, mercenaries] :
             {std::pair{"伤害武", "伤害"}, {"精准武", "精准"}, {"射速武", "射速"}, {"解锁提示", "雇佣解锁提示2"}}) {
            // Text and suffix must both agree; the fonts are not compared, so the two screens may
            // differ there.
            EXPECT_EQ(file.label(weapons).text, file.label(mercenaries).text) << row.code << ' ' << weapons;
            EXPECT_EQ(file.label(weapons).suffix, file.label(mercenaries).suffix) << row.code << ' ' << weapons;
        }
    }
}

TEST(Translations, EnglishHoldsTheNumberedTextsOfTheGameAndNoOthers) {
    // By feature: tutorial pages, briefings, mercenaries, missions, windows, login days, guns, achievements, offers,
    // previews, tips, HUD, results, loadout, items, map pages and the empty text.
    const std::vector<std::pair<int, int>> ranges = {
        {101, 121},   {126, 126},   {202, 380},   {410, 419},   {602, 604},   {606, 618},   {701, 703},   {706, 706},
        {801, 801},   {919, 927},   {929, 929},   {1002, 1003}, {1006, 1020}, {1031, 1031}, {1109, 1139}, {1142, 1176},
        {1501, 1501}, {1602, 1604}, {1606, 1611}, {1613, 1655}, {1702, 1702}, {1705, 1711}, {1801, 1801}, {1809, 1809},
        {1902, 1902}, {1904, 1906}, {2202, 2212}, {2301, 2303}, {2305, 2305}, {2307, 2314}, {2317, 2317}, {2320, 2326},
        {2401, 2410}, {2502, 2510}, {2514, 2534}, {3101, 3104}, {3115, 3116}, {3124, 3124}, {3225, 3225}, {3256, 3256}};
    std::set<int> expected;
    // Both ends belong to a range: {101, 121} adds 21 numbers and {126, 126} adds one.
    for (const auto& [first, last] : ranges) {
        for (int id = first; id <= last; ++id) expected.insert(id);
    }
    std::set<int> held;
    for (const auto& [place, text] : LanguageFile(AssetFolder(sourceAssets()), "en").everyText()) {
        // The prefix "text " has five characters, so "text 701" gives 701. Labels and captions
        // have other prefixes and are passed over.
        if (place.starts_with("text ")) held.insert(std::stoi(place.substr(5)));
    }
    // This guards the table above rather than the file: a mistyped range changes the total, and
    // overlapping ranges lower it because the set keeps a number once.
    EXPECT_EQ(expected.size(), 473U);
    EXPECT_EQ(held, expected);
}

}  // namespace
}  // namespace mg
