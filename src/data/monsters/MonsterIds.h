#pragma once

namespace mg {

// The ids start with the intro monsters. Each chapter then has one block of ids, which ends with its boss.
// The targets of the bonus raids stand apart.

inline constexpr int kIntroMonsterCount = 4;
inline constexpr int kMonstersPerChapter = 35;
inline constexpr int kFirstBonusTarget = 1001;
inline constexpr int kBonusTargetCount = 3;

/// The id of the monster at a position, from 1, of a chapter's block.
constexpr int monsterIdAt(int chapter, int position) {
    return kIntroMonsterCount + (chapter - 1) * kMonstersPerChapter + position;
}

}  // namespace mg
