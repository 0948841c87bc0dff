#pragma once

namespace mg {

/// Which of the three raid tables a fight is taken from.
enum class RaidMode { Story = 1, Bonus = 2, Endless = 3 };

inline constexpr int kChapterCount = 15;
inline constexpr int kCheckpointsPerChapter = 10;
inline constexpr int kCheckpointsPerPage = 15;
inline constexpr int kCheckpointCount = kChapterCount * kCheckpointsPerChapter;
/// A bonus checkpoint is fought as the raid whose id is this much higher.
inline constexpr int kBonusRaidOffset = 1000;
inline constexpr int kEndlessRaidId = 9001;

/// The chapter of a story checkpoint, from 1.
constexpr int chapterOf(int checkpoint) {
    return (checkpoint - 1) / kCheckpointsPerChapter + 1;
}
/// A story checkpoint's position in its chapter, from 1.
constexpr int positionInChapter(int checkpoint) {
    return (checkpoint - 1) % kCheckpointsPerChapter + 1;
}
/// The page of the stage map that a story checkpoint lies on, from 1.
constexpr int pageOf(int checkpoint) {
    return (checkpoint - 1) / kCheckpointsPerPage + 1;
}
/// A story checkpoint's place on its page, from 1.
constexpr int placeOnPage(int checkpoint) {
    return (checkpoint - 1) % kCheckpointsPerPage + 1;
}

}  // namespace mg
