/*
 * Checks that the texts shown with the game's tables state the numbers and names those tables
 * hold, in each language of Text_Language. The fixture sets the country, lets TotalData fill in
 * its texts from Strings, and the tests then compare each text with the values in the same row.
 * Numbers go through numbersIn and the States matcher; names of guns and items are looked for in
 * their localized form.
 */
#include <gmock/gmock.h>

#include <regex>

#include "data/TotalData.h"
#include "data/text/Strings.h"
#include "engine/base/AssetFolder.h"
#include "harness/SourceTree.h"

namespace mg {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The whole numbers in a text, whichever mark the language puts between thousands.
std::vector<int> numbersIn(const std::string& text) {
    // The no-break space takes two bytes in UTF-8 and std::regex works on single chars, so it
    // stands as an alternative of its own and not inside the brackets. "1,500", "1.500" and the
    // form with that space become "1500".
    const std::regex thousands("(\\d)(?:[.,]|\u00a0)(\\d{3})");
    const std::regex digits("\\d+");
    const std::string plain = std::regex_replace(text, thousands, "$1$2");
    std::vector<int> numbers;
    // A default-constructed iterator marks the end. The iterator refers to plain and digits, so
    // both must outlive the loop.
    for (std::sregex_iterator match(plain.begin(), plain.end(), digits), end; match != end; ++match) {
        numbers.push_back(std::stoi(match->str()));
    }
    return numbers;
}

/// A count of one may be spelt out, as in "your first boss".
MATCHER_P(States, number, "") {
    // Whole numbers are compared, so a text with 15 does not state 5, as a substring search would
    // claim. For 1 the text is not examined.
    return number == 1 || testing::Value(numbersIn(arg), Contains(number));
}

/// The tables in one language. Localizing them throws if they name a text that the language lacks.
class TableTexts : public testing::TestWithParam<std::size_t> {
protected:
    void SetUp() override {
        // The country must be set before localize, which takes the texts in the language that
        // strings then uses.
        strings.setCountry(Text_Language.at(GetParam()).country);
        data.localize(strings);
    }

    // The order of these members matters, as strings is built from assets.
    AssetFolder assets{sourceAssets()};
    Strings strings{assets};
    TotalData data;
};

TEST_P(TableTexts, BriefingsStateTheRaidsGoalAndLoan) {
    for (const RaidConfig& raid : data.data_raidConfigs) {
        if (raid.raidType == RaidType::Bonus) continue;
        EXPECT_THAT(raid.raidInfo, States(raid.winModeValue)) << "text " << raid.LanguageraidInfo;
    }
    for (const RaidConfig& raid : data.data_raid_JConfigs) {
        SCOPED_TRACE(testing::Message() << "text " << raid.LanguageraidInfo);
        EXPECT_THAT(raid.raidInfo, States(raid.winModeValue));
        // A freeGun of 0 means that no gun is lent, so there is no name to look for.
        if (raid.freeGun != 0) {
            EXPECT_THAT(raid.raidInfo, HasSubstr(data.data_gunConfigs.at(raid.freeGun).name));
        }
        for (int item : raid.freeItem) EXPECT_THAT(raid.raidInfo, HasSubstr(data.data_itemConfigs.at(item).itemName));
    }
}

TEST_P(TableTexts, MissionsAchievementsAndLoginRewardsStateTheirNumbers) {
    for (const MissionConfig& mission : data.data_missionConfigs) {
        SCOPED_TRACE(testing::Message() << "text " << mission.Languageinfo);
        // The loop indexes info by stage, so a wrong size ends the test here instead of running
        // past the end. Stages count from 1.
        ASSERT_EQ(mission.info.size(), mission.stages());
        for (int stage = 1; stage <= mission.stages(); ++stage) {
            const int target = mission.value.at(stage);
            // For this type the target is the id of an item and not an amount, so the text must
            // hold the item's name.
            if (mission.type == MissionType::OwnProp) {
                EXPECT_THAT(mission.info.at(stage), HasSubstr(data.data_itemConfigs.at(target).itemName));
            } else {
                EXPECT_THAT(mission.info.at(stage), States(target));
            }
        }
    }
    for (const AchievementConfig& achievement : data.data_achievementConfigs) {
        SCOPED_TRACE(testing::Message() << "text " << achievement.Languageinfo);
        if (achievement.type == AchievementType::GunUpgraded) {
            EXPECT_THAT(achievement.info, HasSubstr(data.data_gunConfigs.at(achievement.value).name));
        } else if (achievement.type != AchievementType::PropBought) {
            // For PropBought neither a number nor a name is required.
            EXPECT_THAT(achievement.info, States(achievement.value));
        }
    }
    for (const auto& day : data.data_everydayConfigs) {
        EXPECT_THAT(day.itemName, States(day.itemValue)) << "text " << day.LanguageitemName;
    }
}

TEST_P(TableTexts, TutorialPagesHaveOneTextAnAreaAndABoxForEachText) {
    for (const auto& page : data.data_newHandConfigs) {
        SCOPED_TRACE(testing::Message() << "text " << page.Languageinfo);
        ASSERT_EQ(page.info.size(), page.area.size());
        for (int area = 1; area <= page.area.size(); ++area) {
            // The two must agree both ways: an area with a text needs a frame, and an area whose
            // text is empty must have none.
            EXPECT_EQ(!page.info.at(area).empty(), page.frame.has(area));
        }
    }
}

// The parameter is an index into Text_Language. The country becomes the end of the test's name, as
// in "/DE", so countries must differ from one another.
INSTANTIATE_TEST_SUITE_P(, TableTexts, testing::Range<std::size_t>(0, Text_Language.size()),
                         [](const auto& row) { return std::string(Text_Language.at(row.param).country); });

}  // namespace
}  // namespace mg
