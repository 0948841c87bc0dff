/*
 * Fills the display texts of the data tables from one set of strings. Each row holds a language
 * key beside its text, and the text found under that key overwrites the field. The keys are not
 * written here, so a later call with other strings can replace the texts again.
 */
#include "data/TotalData.h"
#include "data/text/Strings.h"

namespace mg {

void TotalData::localize(const Strings& strings) {
    // The rows are taken by reference throughout, since a copy would lose the text written to it.
    for (auto& row : GamePay) row.nama = strings.text(row.Languagenama);
    for (auto& row : data_itemConfigs) {
        row.itemName = strings.text(row.LanguageitemName);
        row.itemInfo = strings.text(row.LanguageitemInfo);
    }
    for (auto& row : data_gunConfigs) row.Description = strings.text(row.LanguageDescription);
    for (auto& row : data_partnerConfigs) {
        row.name = strings.text(row.Languagename);
        row.Description = strings.text(row.LanguageDescription);
    }
    for (auto& row : data_overseasConfigs) row.str1 = strings.text(row.Language);
    for (auto& row : data_everydayConfigs) row.itemName = strings.text(row.LanguageitemName);
    // These entries hold several lines rather than one, and as a List they count from 1: the first
    // line is info.at(1).
    for (auto& row : data_missionConfigs) row.info = List(strings.list(row.Languageinfo));
    for (auto& row : data_achievementConfigs) {
        row.name = strings.text(row.Languagename);
        row.info = strings.text(row.Languageinfo);
    }
    for (auto& row : data_mapConfigs) row.name = strings.text(row.Languagename);
    for (auto& row : data_newHandConfigs) row.info = List(strings.list(row.Languageinfo));
    for (auto& row : data_tipsConfigs) row.info = strings.text(row.Languageinfo);
    // The three raid tables get the same treatment; looping over their addresses changes the
    // tables themselves and not copies.
    for (auto* raids : {&data_raidConfigs, &data_raid_WConfigs, &data_raid_JConfigs}) {
        for (auto& row : *raids) {
            row.monsterInfo = strings.text(row.LanguagemonsterInfo);
            row.raidInfo = strings.text(row.LanguageraidInfo);
        }
    }
}

}  // namespace mg
