#include "data/raids/WaveGroups.h"

#include "data/monsters/MonsterIds.h"

#include <array>
#include <stdexcept>

namespace mg {
namespace {

using enum GroupName;

struct NamedGroup {
    int set;
    GroupName name;
    WaveGroup monsters;
};

/// The wave set of each checkpoint of the first chapter.
constexpr std::array<int, kCheckpointsPerChapter> kFirstChapterSets{1, 3, 3, 3, 5, 5, 7, 8, 9, 10};
constexpr int kBossSet = 10;

/// The first chapter's groups are picked by hand, since they bring in each kind of monster for the first time.
WaveGroup firstChapterGroup(int set, GroupName name) {
    // clang-format off
    static const std::vector<NamedGroup> groups{
        {1, M2_1, {1, 2}},
        {1, M4_1, {1, 1, 2, 2}}, {1, M6_1, {1, 1, 1, 2, 2, 2}},
        {3, M2_1, {5, 6}}, {3, M2_2, {6, 9}},
        {3, M4_1, {6, 6, 7, 5}}, {3, M4_2, {5, 7, 8, 9}}, {3, M6_1, {5, 6, 7, 6, 5, 6}},
        {5, M2_1, {10, 11}}, {5, M2_2, {11, 14}}, {5, M2_3, {11, 15}}, {5, M2_4, {11, 20}},
        {5, M4_1, {10, 12, 11, 10}}, {5, M4_2, {10, 12, 13, 11}}, {5, M6_1, {11, 11, 12, 11, 10, 11}},
        {5, M8_1, {10, 10, 11, 14, 12, 11, 10, 11}},
        {7, M2_1, {16, 17}}, {7, M2_2, {17, 20}},
        {7, M4_1, {16, 17, 18, 16}}, {7, M4_2, {17, 18, 19, 16}}, {7, M6_2, {17, 17, 18, 19, 17, 17}},
        {8, M2_1, {21, 22}}, {8, M2_2, {22, 25}}, {8, M2_3, {20, 20}},
        {8, M4_1, {21, 22, 23, 22}}, {8, M4_2, {22, 24, 23, 22}}, {8, M6_2, {22, 22, 23, 24, 21, 22}},
        {9, M2_1, {26, 27}}, {9, M2_2, {27, 30}},
        {9, M4_1, {26, 27, 28, 26}}, {9, M4_2, {26, 28, 29, 27}}, {9, M6_2, {27, 27, 28, 29, 26, 27}},
        {10, M2_1, {31, 32}}, {10, M2_2, {32, 36}}, {10, M2_3, {31, 39}}, {10, M2_4, {37, 35}},
        {10, M2_5, {32, 38}},
        {10, M4_1, {31, 36, 33, 31}}, {10, M4_2, {32, 33, 34, 32}}, {10, M6_1, {31, 35, 33, 32, 32, 32}},
        {10, M8_1, {31, 31, 33, 31, 36, 37, 31, 31}},
    };
    // clang-format on
    for (const NamedGroup& group : groups) {
        if (group.set == set && group.name == name) return group.monsters;
    }
    throw std::out_of_range("wave set " + std::to_string(set) + " has no such group");
}

/// The monsters at the same positions of another chapter's block.
WaveGroup movedToChapter(WaveGroup group, int chapter) {
    for (int& id : group) id += (chapter - 1) * kMonstersPerChapter;
    return group;
}

/// Where in its chapter's block the run of five monsters starts that each ordinary checkpoint draws on.
constexpr std::array<int, kCheckpointsPerChapter - 1> kRunStarts{1, 1, 6, 6, 11, 17, 17, 22, 22};
constexpr int kGoldPosition = 16;

/// Mostly the two plain monsters that start a run, spiced with the three that follow them.
WaveGroup runGroup(int chapter, int runStart, GroupName name) {
    const int p = monsterIdAt(chapter, runStart);
    const int q = p + 1;
    const int r = p + 2;
    const int s = p + 3;
    const int t = p + 4;
    switch (name) {
        case M2_1: return {p, q};
        case M2_2: return {q, t};
        case M2_3: return {q, monsterIdAt(chapter, kGoldPosition)};
        case M4_1: return {p, p, r, q};
        case M4_2: return {q, r, s, q};
        case M6_1: return {p, q, p, s, p, q};
        case M6_2: return {q, q, r, s, p, q};
        case M8_1: return {p, p, q, t, r, q, p, q};
        default: throw std::out_of_range("only a boss raid has this group");
    }
}

}  // namespace

WaveGroup storyGroup(int checkpoint, GroupName name) {
    const int chapter = chapterOf(checkpoint);
    const auto index = static_cast<std::size_t>(positionInChapter(checkpoint) - 1);
    if (chapter == 1) return firstChapterGroup(kFirstChapterSets.at(index), name);
    if (index < kRunStarts.size()) return runGroup(chapter, kRunStarts[index], name);
    return movedToChapter(firstChapterGroup(kBossSet, name), chapter);
}

WaveGroup endlessGroup(int phase, GroupName name) {
    // The group that holds a boss raid's gold monster has a runner in its place here.
    return movedToChapter(name == M2_5 ? WaveGroup{32, 37} : firstChapterGroup(kBossSet, name), phase);
}

}  // namespace mg
