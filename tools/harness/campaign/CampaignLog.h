#pragma once

#include <string>
#include <vector>

namespace mg {

/// What it took to get past one checkpoint, or through the endless raid.
struct RaidRecord {
    int checkpoint = 0;
    int losses = 0;
    int revives = 0;    ///< In the last attempt, which is the one that was won.
    int purchases = 0;  ///< In the phone's store, revives aside.
    int medkits = 0;
    int seconds = 0;  ///< On the fight's clock, in the last attempt.
    int level = 0;    ///< The player's, on setting out.
    std::string gun{};
    int gunLevel = 0;
    int mercenary = 0;
};

/// A table with a line for each chapter that was played, and one for the endless raid.
std::string tableByChapter(const std::vector<RaidRecord>& records);

}  // namespace mg
