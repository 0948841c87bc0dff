/*
 * Gives a raid its scene and the points where monsters appear and attack, copied from a fixed
 * table. LayoutName serves as the index into that table, so enumerators and rows must stay in
 * step. The rows share one set of spawn offsets and refer to a few attack lists, so an edit to one
 * list changes every layout that refers to it.
 */
#include "data/raids/SpawnLayouts.h"

namespace mg {
namespace {

using Offsets = std::array<Point, 8>;

// Takes the offsets by value, so the source list keeps its own last point: kFirstC ends at 1060
// while kFirstB still ends at 1150.
constexpr Offsets endingAt(Offsets offsets, Point last) {
    offsets.back() = last;
    return offsets;
}

// clang-format off
constexpr Offsets kSpawnOffsets{
    {{150, 500}, {220, 500}, {290, 500}, {360, 500}, {430, 500}, {500, 500}, {570, 500}, {640, 500}}};
constexpr Offsets kFirstA{{{0, 0}, {171, 20}, {342, 34}, {513, 58}, {684, 58}, {855, 34}, {1026, 20}, {1150, 0}}};
constexpr Offsets kFirstB{{{0, 0}, {175, 20}, {350, 34}, {525, 58}, {700, 58}, {875, 34}, {1050, 20}, {1150, 0}}};
constexpr Offsets kFirstC = endingAt(kFirstB, {1060, 0});
constexpr Offsets kSecondA{
    {{30, 58}, {190, 86}, {350, 108}, {510, 120}, {670, 120}, {830, 108}, {990, 86}, {1150, 58}}};
constexpr Offsets kSecondB{
    {{30, 58}, {197, 86}, {364, 108}, {531, 120}, {689, 120}, {865, 108}, {1032, 86}, {1150, 58}}};
constexpr Offsets kSecondC = endingAt(kSecondB, {1200, 58});
// clang-format on

struct LayoutRow {
    const char* mapName;
    // The last two x values must differ, because depthRatio divides by the width of the spawn
    // line. Map1a gives 890 / 170, about 5.2.
    std::array<Point, 4> referencePoint;
    const Offsets& firstAttackPoint;
    const Offsets& secondAttackPoint;
    Point bossAttackPoint;
};

/// In the order of LayoutName.
constexpr LayoutRow kLayouts[] = {
    {"map1", {{{510, 60}, {1400, 60}, {1000, 440}, {1170, 440}}}, kFirstA, kSecondA, {600, 26}},
    {"map1", {{{510, 60}, {1400, 60}, {1000, 500}, {1170, 500}}}, kFirstA, kSecondA, {600, 26}},
    {"map2", {{{400, 60}, {1600, 60}, {1000, 450}, {1260, 450}}}, kFirstA, kSecondA, {600, 26}},
    {"map3", {{{400, 60}, {1570, 60}, {900, 450}, {1290, 450}}}, kFirstA, kSecondA, {600, 26}},
    {"map4", {{{550, 60}, {1550, 60}, {1040, 430}, {1290, 430}}}, kFirstA, kSecondA, {600, 26}},
    {"map5", {{{500, 50}, {1580, 50}, {1095, 430}, {1205, 430}}}, kFirstA, kSecondA, {600, 26}},
    {"map6", {{{700, 60}, {1600, 60}, {1110, 450}, {1360, 450}}}, kFirstB, kSecondC, {585, 26}},
    {"map6", {{{700, 60}, {1600, 60}, {1110, 450}, {1260, 450}}}, kFirstB, kSecondB, {585, 26}},
    {"map6", {{{700, 60}, {1600, 60}, {1110, 450}, {1360, 450}}}, kFirstC, kSecondB, {585, 26}},
    {"map6", {{{700, 60}, {1600, 60}, {1110, 450}, {1260, 450}}}, kFirstB, kSecondC, {585, 26}},
};

}  // namespace

void applyLayout(RaidConfig& raid, LayoutName layout) {
    // Map2a has the value 2 and so picks the third row.
    const LayoutRow& row = kLayouts[static_cast<std::size_t>(layout)];
    raid.mapName = row.mapName;
    raid.referencePoint = row.referencePoint;
    // Here and below, assign replaces the old contents, so a raid moved to another layout keeps no
    // points of the former one.
    raid.monsterBorthPoint.assign(kSpawnOffsets.begin(), kSpawnOffsets.end());
    raid.firstAttackPoint.assign(row.firstAttackPoint.begin(), row.firstAttackPoint.end());
    raid.secondAttackPoint.assign(row.secondAttackPoint.begin(), row.secondAttackPoint.end());
    raid.bossAttackPoint = row.bossAttackPoint;
}

}  // namespace mg
