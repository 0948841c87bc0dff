/*
 * Boils the records of a campaign down to a text table, one line per chapter. The records are
 * folded into a map keyed by chapter number, so the lines come out in that order and not in the
 * order of play.
 */
#include "harness/campaign/CampaignLog.h"

#include <fmt/format.h>

#include <map>

#include "data/raids/Checkpoints.h"

namespace mg {

std::string tableByChapter(const std::vector<RaidRecord>& records) {
    // Each chapter's counts are summed, and its outfit is that of its last fight.
    std::map<int, RaidRecord> chapters;
    for (RaidRecord record : records) {
        RaidRecord& sum = chapters[chapterOf(record.checkpoint)];
        // The record is a copy that takes on the chapter's totals so far and then replaces them:
        // losses of 2 and then 1 leave 3. Its checkpoint stays the latest one, by which the
        // endless line is recognised below.
        record.losses += sum.losses;
        record.revives += sum.revives;
        record.purchases += sum.purchases;
        record.medkits += sum.medkits;
        record.seconds += sum.seconds;
        sum = record;
    }

    constexpr std::string_view kLine = "{:>7} {:>7} {:>9} {:>6} {:>7} {:>7} {:>5}  {:<7} {:>9}\n";
    std::string table = fmt::format(kLine, "chapter", "revives", "purchases", "losses", "medkits", "seconds", "level",
                                    "gun", "mercenary");
    for (const auto& [chapter, sum] : chapters) {
        const std::string name = sum.checkpoint == kEndlessRaidId ? "endless" : std::to_string(chapter);
        table += fmt::format(kLine, name, sum.revives, sum.purchases, sum.losses, sum.medkits, sum.seconds, sum.level,
                             fmt::format("{} {}", sum.gun, sum.gunLevel), sum.mercenary);
    }
    return table;
}

}  // namespace mg
