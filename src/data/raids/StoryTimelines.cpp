/*
 * Decides at which seconds a story fight warns the player and sends its waves. storyTimeline first
 * asks ownTimeline, which answers for checkpoints 1 to 14, and falls back to templateTimeline for
 * the rest. Cues carry group names rather than monsters, so one template can serve many chapters,
 * and storyGroup binds the names later. The names must therefore exist in the wave set of each
 * checkpoint that uses them, or that later step throws.
 */
#include "data/raids/StoryTimelines.h"

#include <algorithm>
#include <array>
#include <optional>

namespace mg {
namespace {

using enum GroupName;

/// The first checkpoints are each paced by hand.
std::optional<Timeline> ownTimeline(int checkpoint) {
    // clang-format off
    switch (checkpoint) {
    // This checkpoint's wave set holds just M2_1, M4_1 and M6_1, so no other group can be named
    // here.
    case 1:
        return Timeline{{10}, {
            {1, M2_1}, {5, M2_1}, {10, M4_1}, {13, M6_1}, {14, M4_1}, {15, M2_1}, {16, M2_1}, {18, M2_1}}};
    case 2:
        return Timeline{{8}, {
            {1, M2_1}, {5, M2_1}, {6, M2_1}, {15, M6_1}, {16, M2_1}, {17, M4_2}, {18, M2_1}, {22, M4_1}, {25, M2_1},
            {30, M2_1}, {32, M2_1}}};
    case 3:
        return Timeline{{18}, {
            {1, M2_1}, {5, M4_1}, {10, M2_1}, {14, M4_2}, {15, M2_2}, {24, M6_1}, {25, M4_2}, {26, M2_1}, {27, M2_2},
            {35, M6_1}, {36, M2_2}, {42, M2_2}, {48, M2_2}, {50, M2_2}}};
    case 4:
        return Timeline{{18}, {
            {1, M2_1}, {5, M4_1}, {10, M2_2}, {13, M4_2}, {14, M2_2}, {24, M6_1}, {25, M4_2}, {28, M2_1}, {29, M2_2},
            {34, M6_1}, {36, M4_2}, {42, M2_2}, {46, M2_2}, {50, M4_1}, {54, M2_2}, {58, M2_1}, {60, M2_1}, {62, M2_1}}};
    case 5:
        return Timeline{{18, 40}, {
            {1, M2_3}, {5, M4_1}, {10, M2_2}, {13, M4_1}, {24, M6_1}, {25, M4_1}, {26, M2_1}, {27, M2_3}, {35, M2_2},
            {46, M8_1}, {47, M2_1}, {49, M4_2}, {55, M4_1}, {60, M2_2}, {64, M2_1}, {68, M2_2}, {70, M2_2}}};
    case 6:
        return Timeline{{20, 42}, {
            {1, M2_4}, {5, M4_1}, {10, M2_2}, {13, M4_1}, {17, M2_1}, {21, M6_1}, {25, M4_1}, {30, M4_1}, {34, M2_4},
            {38, M2_2}, {43, M6_1}, {47, M4_1}, {51, M2_2}, {55, M4_1}, {60, M2_2}, {64, M2_1}, {68, M2_2}, {72, M4_1},
            {75, M2_2}, {77, M2_2}, {79, M2_2}}};
    // Checkpoints 7 to 9 take M6_2 for their big waves, because their wave sets have no M6_1.
    case 7:
        return Timeline{{20, 55}, {
            {1, M2_1}, {5, M4_1}, {10, M2_2}, {13, M4_1}, {14, M2_1}, {25, M4_1}, {26, M2_1}, {27, M6_2}, {28, M2_1},
            {29, M2_2}, {36, M4_1}, {40, M2_1}, {45, M2_2}, {47, M4_1}, {60, M6_2}, {61, M4_1}, {62, M2_2}, {65, M4_1},
            {67, M4_2}, {69, M2_1}, {72, M2_1}, {75, M2_1}, {77, M2_1}}};
    case 8:  // The last two waves never come: their seconds are taken.
        // The wave at 72 is listed after the one at 79 and still comes, since waves are looked up
        // by second and not by place in the list. At 75 and 77 the lookup stops at the earlier
        // entries, M4_1 and M4_2.
        return Timeline{{20, 55}, {
            {1, M2_3}, {4, M2_1}, {7, M2_2}, {11, M4_1}, {14, M2_1}, {25, M4_1}, {26, M2_1}, {27, M6_2}, {28, M4_1},
            {29, M2_2}, {36, M4_1}, {40, M2_1}, {45, M2_2}, {47, M4_1}, {60, M6_2}, {61, M4_1}, {62, M2_3}, {75, M4_1},
            {77, M4_2}, {79, M2_1}, {72, M2_1}, {75, M2_1}, {77, M2_1}}};
    case 9:
        return Timeline{{28, 58}, {
            {1, M2_1}, {5, M4_1}, {10, M2_2}, {13, M4_1}, {18, M4_1}, {22, M2_1}, {34, M6_2}, {35, M2_1}, {36, M2_2},
            {37, M4_1}, {43, M2_1}, {48, M2_2}, {50, M4_1}, {65, M6_2}, {66, M2_1}, {67, M2_2}, {68, M4_1}, {74, M2_2},
            {76, M4_1}, {79, M4_2}, {83, M2_1}, {86, M2_1}, {92, M2_1}, {94, M2_1}, {96, M2_1}}};
    // The boss set is the reverse of the three before it: it has M6_1 but no M6_2. It is also the
    // one set of this chapter that holds M2_5.
    case 10:
        return Timeline{{28, 58}, {
            {1, M2_3}, {5, M4_1}, {10, M2_2}, {13, M2_5}, {18, M4_2}, {22, M2_1}, {34, M8_1}, {35, M2_4}, {36, M4_2},
            {37, M2_4}, {43, M4_1}, {48, M2_1}, {50, M4_1}, {65, M6_1}, {66, M4_1}, {67, M2_2}, {68, M4_1}, {70, M4_2},
            {72, M2_4}, {74, M2_2}, {79, M4_2}, {83, M2_4}, {86, M2_1}, {92, M2_1}, {94, M2_1}}};
    case 11:
        return Timeline{{28, 55}, {
            {1, M2_1}, {3, M4_1}, {5, M2_1}, {7, M4_1}, {9, M4_1}, {11, M2_1}, {13, M6_1}, {15, M2_1}, {17, M2_1},
            {19, M4_1}, {21, M2_1}, {23, M2_1}, {25, M4_1}, {27, M6_2}, {29, M4_1}, {31, M2_1}, {33, M4_1}, {35, M4_2},
            {37, M2_1}, {39, M2_1}, {41, M4_2}, {43, M2_1}, {45, M2_1}, {47, M2_1}}};
    case 12:
        return Timeline{{28, 58}, {
            {1, M2_1}, {5, M4_1}, {10, M2_2}, {13, M4_1}, {22, M4_1}, {34, M2_1}, {35, M6_1}, {36, M2_1}, {37, M2_2},
            {43, M4_1}, {48, M2_1}, {50, M2_1}, {65, M4_1}, {66, M6_2}, {67, M4_1}, {68, M2_2}, {70, M4_1}, {72, M4_2},
            {74, M2_1}, {79, M2_1}, {83, M4_2}, {86, M2_2}, {92, M2_1}, {94, M2_1}, {96, M2_1}}};
    case 13:
        return Timeline{{28, 55}, {
            {1, M2_1}, {8, M4_1}, {16, M2_1}, {24, M4_1}, {34, M4_1}, {35, M2_1}, {36, M2_2}, {37, M2_2}, {45, M4_1},
            {50, M2_1}, {60, M2_1}, {61, M2_1}, {62, M4_1}, {63, M6_2}, {71, M4_1}, {79, M2_1}, {86, M4_1}, {90, M2_2},
            {92, M2_1}, {96, M2_1}}};
    // Differs from checkpoint 13 only at 37 and 90, where M2_1 stands in place of M2_2.
    case 14:
        return Timeline{{28, 55}, {
            {1, M2_1}, {8, M4_1}, {16, M2_1}, {24, M4_1}, {34, M4_1}, {35, M2_1}, {36, M2_2}, {37, M2_1}, {45, M4_1},
            {50, M2_1}, {60, M2_1}, {61, M2_1}, {62, M4_1}, {63, M6_2}, {71, M4_1}, {79, M2_1}, {86, M4_1}, {90, M2_1},
            {92, M2_1}, {96, M2_1}}};
    default:
        // An empty result is the signal to use a template, so giving a later checkpoint its own
        // pacing takes no more than a new case above.
        return std::nullopt;
    }
    // clang-format on
}

/// The later checkpoints follow one of seven templates, which share their seconds and differ in their groups.
enum Template : std::size_t { T1, T2, T3, T4, T5, T6, T7, kTemplateCount };

struct TemplateRow {
    int second;
    // Indexed by Template, so the columns run from T1 to T7. A row with fewer than seven names
    // would still compile, and the missing ones would become M2_1, the enumerator with value 0.
    // M2_4 and M2_5 may appear in T5 alone: T5 is used at position 10, where the boss set has
    // them, while the sets of ordinary checkpoints make storyGroup throw.
    std::array<GroupName, kTemplateCount> groups;
};

// clang-format off
constexpr TemplateRow kTemplateRows[] = {
    {1, {M2_1, M2_1, M2_1, M2_1, M2_3, M2_1, M2_2}},
    {5, {M4_1, M4_1, M4_1, M4_1, M4_1, M4_1, M4_1}},
    {10, {M2_2, M2_1, M4_2, M2_2, M2_2, M2_2, M4_2}},
    {13, {M2_1, M4_1, M4_1, M4_1, M2_5, M4_1, M4_1}},
    {18, {M2_3, M2_1, M2_1, M2_1, M2_4, M2_1, M2_1}},
    {22, {M4_2, M4_1, M2_1, M4_1, M4_2, M4_1, M2_1}},
    {34, {M2_1, M2_1, M4_1, M2_1, M2_1, M2_2, M4_1}},
    {35, {M8_1, M6_1, M6_2, M6_1, M8_1, M6_1, M6_1}},
    {36, {M2_1, M2_1, M2_2, M2_1, M2_4, M2_1, M2_2}},
    {37, {M4_2, M2_1, M2_1, M2_1, M4_2, M2_2, M2_1}},
    {47, {M2_2, M4_1, M4_1, M4_1, M2_4, M4_1, M4_1}},
    {48, {M4_1, M2_1, M2_1, M2_2, M4_1, M2_1, M2_1}},
    {50, {M2_1, M2_1, M2_2, M2_1, M2_1, M2_1, M2_2}},
    {65, {M4_1, M4_1, M4_1, M4_1, M4_1, M4_1, M4_1}},
    {66, {M6_1, M6_2, M6_2, M6_2, M6_1, M6_2, M6_2}},
    {67, {M4_1, M4_1, M4_2, M4_1, M4_1, M4_1, M4_2}},
    {68, {M2_2, M2_1, M2_1, M2_2, M2_2, M2_2, M2_1}},
    {70, {M4_1, M4_1, M4_1, M4_1, M4_1, M4_1, M4_1}},
    {72, {M4_2, M4_2, M4_2, M4_2, M4_2, M4_2, M4_2}},
    {74, {M2_3, M2_1, M2_1, M2_1, M2_4, M2_1, M2_1}},
    {79, {M2_2, M2_1, M2_2, M2_1, M2_2, M2_1, M2_2}},
    {83, {M4_2, M4_2, M4_2, M4_2, M4_2, M4_2, M4_2}},
    {86, {M2_1, M2_1, M2_1, M2_1, M2_4, M2_1, M2_1}},
    {92, {M2_1, M2_1, M2_1, M2_2, M2_1, M2_2, M2_1}},
    {94, {M2_1, M2_1, M2_1, M2_1, M2_1, M2_1, M2_1}},
    {96, {M2_1, M2_1, M2_1, M2_1, M2_1, M2_1, M2_1}},
};
// clang-format on

/// The template of each position in chapters 2, 3 and 4, and in all later ones.
constexpr auto kTemplatesByChapter = std::to_array<std::array<Template, kCheckpointsPerChapter>>({
    {T2, T2, T2, T2, T1, T2, T3, T4, T3, T5},  // The first four have timelines of their own.
    {T2, T6, T7, T7, T1, T2, T2, T4, T4, T5},
    {T2, T2, T6, T6, T1, T2, T2, T4, T4, T5},
    {T2, T2, T2, T2, T1, T2, T2, T4, T4, T5},
});

// Picks a template by chapter and position, then copies that template's column out of
// kTemplateRows. Checkpoint 23 is chapter 3, position 3, which selects T7, so its wave at 10 is
// M4_2.
Timeline templateTimeline(int checkpoint) {
    const int position = positionInChapter(checkpoint);
    // Chapter 2 maps to row 0, and chapters from 5 on share row 3. The subtraction expects a
    // chapter of at least 2, which holds because the first ten checkpoints have timelines of their
    // own.
    const auto row = std::min(static_cast<std::size_t>(chapterOf(checkpoint) - 2), kTemplatesByChapter.size() - 1);
    const Template chosen = kTemplatesByChapter[row][static_cast<std::size_t>(position - 1)];

    // Positions 5 and 10 use T1 and T5, the two templates that send M8_1 at 35, and they warn at
    // 26, nine seconds ahead. The others send a group of six at 35 and warn at 28. The second
    // warning, at 58, comes eight seconds before the group of six at 66.
    Timeline timeline{{position % 5 == 0 ? 26 : 28, 58}, {}};
    // The rows have distinct, rising seconds, so each of the 26 cues can be found by its second. A
    // repeated second would leave the later row's wave unreachable.
    for (const TemplateRow& entry : kTemplateRows) timeline.cues.push_back({entry.second, entry.groups[chosen]});
    return timeline;
}

}  // namespace

// Expects a checkpoint numbered from 1. The result is a fresh copy, so a caller may change it
// without touching the tables.
Timeline storyTimeline(int checkpoint) {
    const std::optional<Timeline> own = ownTimeline(checkpoint);
    return own ? *own : templateTimeline(checkpoint);
}

}  // namespace mg
