/*
 * Answers what an intro or chapter monster is by turning its id into a row of one of two tables.
 * The ids before chapter 5 index a table written out in full, while later ones wrap around a
 * single chapter template whose blood is then recomputed for the chapter. Both tables are read by
 * position, so a row inserted or removed shifts every id behind it. The rows are also filled by
 * position from RosterEntry's fields, where blood and speed are both plain integers, so swapping
 * those fields would still compile and mix up the values.
 */
#include "data/monsters/MonsterRoster.h"

#include "data/monsters/MonsterIds.h"

#include <algorithm>
#include <array>

namespace mg {
namespace {

using enum MonsterRole;

// The tint is multiplied into the armature, so full white leaves the model's own colours as they
// are.
constexpr MonsterColor kPlain{255, 255, 255};
// A tint carries no behaviour of its own. In the early table every orange walker has speed 6, but
// the template has orange walkers at 15 and 30, so speed must be set in the row as well.
constexpr MonsterColor kOrange{255, 114, 0};
// As with orange, the meaning shifts between the tables: early green monsters run at 50 to 120,
// while the two green ones of the template walk at 15 and 6.
constexpr MonsterColor kGreen{69, 160, 4};
// In both tables the gold monsters have this tint and no other monster does. The role is what
// makes them gold, so a new gold row needs both.
constexpr MonsterColor kYellow{255, 255, 0};
// Every armoured monster is cyan, but the armour itself comes from a list of ids in the catalogue.
// Ids 88 and 140 and position 31 of the template have the tint without the armour.
constexpr MonsterColor kCyan{31, 214, 222};

/// The monsters before the template's first chapter, by id.
constexpr auto kEarlyMonsters = std::to_array<RosterEntry>({
    // The intro.
    {Walker, "monster2", 103, 10, {0, 0}, 1, kPlain},    // 1
    {Walker, "monster1", 115, 10, {0, 0}, 1, kPlain},    // 2
    {Walker, "monster1", 126, 50, {100, 0}, 1, kGreen},  // 3
    {Walker, "monster2", 126, 15, {100, 0}, 1, kPlain},  // 4
    // Chapter 1.
    {Walker, "monster3", 190, 10, {0, 0}, 1, kPlain},     // 5
    {Walker, "monster3", 210, 10, {0, 0}, 1, kPlain},     // 6
    {Walker, "monster2", 190, 15, {200, 0}, 1, kPlain},   // 7
    {Walker, "monster3", 190, 15, {100, 0}, 1, kPlain},   // 8
    {Walker, "monster1", 180, 50, {100, 0}, 1, kGreen},   // 9
    {Walker, "monster2", 276, 10, {0, 0}, 1, kPlain},     // 10
    {Walker, "monster3", 299, 10, {0, 0}, 1, kPlain},     // 11
    {Walker, "monster1", 253, 15, {200, 0}, 1, kPlain},   // 12
    {Walker, "monster2", 253, 15, {100, 0}, 1, kPlain},   // 13
    {Walker, "monster4", 345, 10, {0, 0}, 1, kPlain},     // 14
    {Gold, "monster3", 5750, 15, {0, 0}, 1, kYellow},     // 15
    {Walker, "monster2", 330, 10, {0, 0}, 1, kPlain},     // 16
    {Walker, "monster1", 352, 10, {0, 0}, 1, kPlain},     // 17
    {Walker, "monster3", 308, 15, {200, 0}, 1, kPlain},   // 18
    {Walker, "monster4", 308, 15, {100, 0}, 1, kPlain},   // 19
    {Walker, "monster3", 2200, 6, {0, 0}, 1, kOrange},    // 20
    {Walker, "monster2", 462, 10, {0, 0}, 1, kPlain},     // 21
    {Walker, "monster1", 517, 10, {0, 0}, 1, kPlain},     // 22
    {Walker, "monster4", 418, 15, {200, 0}, 1, kPlain},   // 23
    {Walker, "monster1", 396, 15, {100, 0}, 1, kPlain},   // 24
    {Walker, "monster2", 462, 50, {200, 0}, 1, kGreen},   // 25
    {Walker, "dog1", 160, 100, {0, 0}, 1, kPlain},        // 26
    {Walker, "dog1", 160, 100, {50, 0}, 1, kPlain},       // 27
    {Walker, "dog1", 160, 100, {200, 0}, 1, kPlain},      // 28
    {Walker, "dog1", 160, 100, {150, 0}, 1, kPlain},      // 29
    {Walker, "dog1", 160, 100, {100, 0}, 1, kPlain},      // 30
    {Walker, "monster2", 539, 10, {0, 0}, 1, kPlain},     // 31
    {Walker, "monster1", 605, 10, {0, 0}, 1, kPlain},     // 32
    {Walker, "monster4", 506, 15, {200, 0}, 1, kPlain},   // 33
    {Walker, "monster2", 506, 15, {100, 0}, 1, kPlain},   // 34
    {Walker, "dog1", 506, 100, {0, 0}, 1, kPlain},        // 35
    {Walker, "monster2", 3300, 6, {100, 0}, 1, kOrange},  // 36
    {Walker, "monster1", 495, 50, {100, 0}, 1, kGreen},   // 37
    {Gold, "monster3", 7700, 15, {0, 0}, 1, kYellow},     // 38
    {Boss, "boss1", 27500, 20, {200, 0}, 4, kPlain},      // 39
    // Chapter 2.
    {Walker, "monster2", 572, 10, {0, 0}, 1, kPlain},     // 40
    {Walker, "monster3", 627, 10, {0, 0}, 1, kPlain},     // 41
    {Walker, "monster4", 605, 15, {200, 0}, 1, kPlain},   // 42
    {Walker, "monster1", 3300, 6, {100, 0}, 1, kOrange},  // 43
    {Walker, "dog1", 550, 100, {150, 0}, 1, kPlain},      // 44
    {Shooter, "monster1", 440, 0, {0, 0}, 5, kPlain},     // 45
    {Shooter, "monster2", 220, 0, {0, 0}, 3, kPlain},     // 46
    {Shooter, "monster3", 330, 0, {0, 0}, 5, kPlain},     // 47
    {Shooter, "monster4", 385, 0, {0, 0}, 6, kPlain},     // 48
    {Shooter, "monster1", 385, 0, {0, 0}, 7, kPlain},     // 49
    {Walker, "monster1", 704, 10, {0, 0}, 1, kPlain},     // 50
    {Walker, "monster1", 649, 10, {0, 0}, 1, kPlain},     // 51
    {Walker, "dog1", 748, 100, {200, 0}, 1, kPlain},      // 52
    {Walker, "monster4", 803, 15, {100, 0}, 1, kPlain},   // 53
    {Shooter, "monster1", 671, 0, {0, 0}, 5, kPlain},     // 54
    {Gold, "monster3", 8800, 15, {100, 0}, 1, kYellow},   // 55
    {Walker, "monster1", 748, 10, {0, 30}, 1, kPlain},    // 56
    {Walker, "monster1", 726, 15, {0, 50}, 1, kPlain},    // 57
    {Walker, "monster1", 770, 10, {0, 30}, 1, kPlain},    // 58
    {Walker, "monster1", 792, 15, {0, 50}, 1, kPlain},    // 59
    {Walker, "monster1", 715, 20, {0, 50}, 1, kPlain},    // 60
    {Walker, "monster3", 858, 10, {0, 0}, 1, kPlain},     // 61
    {Walker, "monster2", 836, 10, {0, 0}, 1, kPlain},     // 62
    {Walker, "monster1", 3850, 6, {200, 0}, 1, kOrange},  // 63
    {Walker, "monster4", 902, 15, {0, 30}, 1, kPlain},    // 64
    {Shooter, "monster2", 825, 0, {0, 0}, 5, kPlain},     // 65
    {Walker, "monster2", 968, 10, {0, 0}, 1, kPlain},     // 66
    {Walker, "monster3", 990, 10, {0, 0}, 1, kPlain},     // 67
    {Walker, "monster4", 935, 15, {200, 0}, 1, kPlain},   // 68
    {Walker, "monster1", 990, 15, {100, 0}, 1, kPlain},   // 69
    {Walker, "dog1", 968, 100, {100, 0}, 1, kPlain},      // 70
    {Walker, "monster1", 968, 30, {0, 50}, 1, kPlain},    // 71
    {Shooter, "monster4", 990, 0, {0, 0}, 5, kPlain},     // 72
    {Gold, "monster3", 9900, 15, {100, 0}, 1, kYellow},   // 73
    {Boss, "boss1", 44000, 20, {200, 0}, 4, kPlain},      // 74
    // Chapter 3.
    {Walker, "monster1", 792, 15, {0, 0}, 1, kCyan},      // 75
    {Walker, "monster2", 869, 15, {0, 0}, 1, kCyan},      // 76
    {Walker, "monster3", 847, 30, {200, 0}, 1, kCyan},    // 77
    {Walker, "monster4", 781, 30, {150, 0}, 1, kCyan},    // 78
    {Walker, "monster3", 880, 30, {100, 0}, 1, kCyan},    // 79
    {Walker, "monster2", 891, 10, {0, 0}, 1, kPlain},     // 80
    {Walker, "monster1", 968, 10, {0, 0}, 1, kPlain},     // 81
    {Walker, "monster3", 979, 15, {200, 0}, 1, kPlain},   // 82
    {Walker, "monster4", 1023, 15, {100, 0}, 1, kCyan},   // 83
    {Shooter, "monster1", 847, 0, {0, 0}, 5, kPlain},     // 84
    {Walker, "monster3", 979, 10, {0, 0}, 1, kPlain},     // 85
    {Walker, "monster4", 902, 10, {0, 0}, 1, kPlain},     // 86
    {Walker, "monster1", 1045, 15, {200, 0}, 1, kPlain},  // 87
    {Walker, "monster3", 1122, 15, {100, 0}, 1, kCyan},   // 88
    {Shooter, "monster1", 935, 0, {0, 0}, 4, kPlain},     // 89
    {Gold, "monster2", 11000, 15, {100, 0}, 1, kYellow},  // 90
    {Walker, "dog1", 1045, 100, {0, 0}, 1, kGreen},       // 91
    {Walker, "dog1", 1012, 105, {0, 0}, 1, kGreen},       // 92
    {Walker, "dog1", 1078, 110, {200, 0}, 1, kGreen},     // 93
    {Walker, "dog1", 1100, 115, {150, 0}, 1, kGreen},     // 94
    {Walker, "dog1", 1001, 120, {100, 0}, 1, kGreen},     // 95
    {Walker, "monster3", 1199, 6, {0, 0}, 1, kOrange},    // 96
    {Walker, "monster4", 1166, 6, {0, 0}, 1, kOrange},    // 97
    {Walker, "monster1", 1232, 6, {200, 0}, 1, kOrange},  // 98
    {Walker, "monster2", 1254, 6, {100, 0}, 1, kOrange},  // 99
    {Shooter, "monster3", 5500, 0, {0, 0}, 7, kOrange},   // 100
    {Walker, "monster1", 1353, 10, {0, 0}, 1, kPlain},    // 101
    {Walker, "monster2", 1386, 10, {0, 0}, 1, kPlain},    // 102
    {Walker, "monster3", 1309, 15, {200, 0}, 1, kPlain},  // 103
    {Walker, "monster4", 1386, 15, {100, 0}, 1, kPlain},  // 104
    {Walker, "monster2", 1848, 15, {100, 0}, 1, kCyan},   // 105
    {Walker, "monster1", 1353, 30, {0, 50}, 1, kPlain},   // 106
    {Shooter, "monster1", 4400, 0, {0, 0}, 7, kOrange},   // 107
    {Gold, "dog1", 12100, 15, {100, 0}, 1, kYellow},      // 108
    {Boss, "boss1", 66000, 20, {200, 0}, 2, kPlain},      // 109
    // Chapter 4.
    {Walker, "monster2", 1100, 10, {0, 0}, 1, kPlain},    // 110
    {Walker, "monster1", 1210, 10, {0, 0}, 1, kPlain},    // 111
    {Walker, "monster3", 1177, 15, {200, 0}, 1, kPlain},  // 112
    {Walker, "monster4", 1089, 60, {100, 0}, 1, kGreen},  // 113
    {Walker, "monster3", 1507, 60, {100, 0}, 1, kGreen},  // 114
    {Walker, "monster1", 1243, 10, {0, 0}, 1, kPlain},    // 115
    {Walker, "monster4", 1353, 10, {0, 0}, 1, kPlain},    // 116
    {Walker, "monster2", 1364, 15, {200, 0}, 1, kPlain},  // 117
    {Walker, "monster3", 4950, 6, {100, 0}, 1, kOrange},  // 118
    {Walker, "monster1", 4950, 6, {100, 0}, 1, kOrange},  // 119
    {Walker, "monster1", 1364, 10, {0, 0}, 1, kPlain},    // 120
    {Walker, "monster2", 1254, 10, {0, 0}, 1, kPlain},    // 121
    {Walker, "monster3", 1463, 15, {200, 0}, 1, kPlain},  // 122
    {Walker, "monster4", 4950, 6, {100, 0}, 1, kOrange},  // 123
    {Shooter, "monster1", 1309, 0, {0, 0}, 4, kPlain},    // 124
    {Gold, "monster2", 13200, 15, {100, 0}, 1, kYellow},  // 125
    {Walker, "dog1", 1463, 100, {0, 0}, 1, kPlain},       // 126
    {Walker, "dog1", 1408, 100, {50, 0}, 1, kPlain},      // 127
    {Walker, "dog1", 1507, 100, {200, 0}, 1, kPlain},     // 128
    {Walker, "dog1", 1540, 100, {150, 0}, 1, kPlain},     // 129
    {Walker, "dog1", 1397, 100, {100, 0}, 1, kPlain},     // 130
    {Walker, "monster3", 1672, 15, {0, 0}, 1, kPlain},    // 131
    {Walker, "monster3", 1628, 15, {0, 0}, 1, kPlain},    // 132
    {Shooter, "monster1", 1716, 0, {0, 0}, 5, kPlain},    // 133
    {Shooter, "monster1", 1749, 0, {0, 0}, 5, kPlain},    // 134
    {Shooter, "monster1", 1617, 0, {0, 0}, 5, kPlain},    // 135
    {Walker, "monster1", 1892, 10, {0, 0}, 1, kPlain},    // 136
    {Walker, "monster4", 1936, 10, {0, 0}, 1, kPlain},    // 137
    {Walker, "monster4", 1826, 15, {200, 0}, 1, kPlain},  // 138
    {Walker, "monster4", 1936, 15, {100, 0}, 1, kPlain},  // 139
    {Walker, "monster4", 2585, 6, {0, 0}, 1, kCyan},      // 140
    {Walker, "monster2", 1892, 30, {100, 0}, 1, kPlain},  // 141
    {Shooter, "monster3", 1936, 0, {0, 0}, 4, kOrange},   // 142
    {Gold, "dog1", 14300, 15, {100, 0}, 1, kYellow},      // 143
    {Boss, "boss1", 88000, 20, {200, 0}, 2, kPlain},      // 144
});

// Must agree with the length of the early table, which holds 4 intro monsters and 4 chapters of
// 35, so 144 rows. The first templated id is therefore 145. Raising this number means writing out
// another 35 rows there and dropping the first row of kGoldBlood, whose rows are counted from this
// chapter.
constexpr int kFirstTemplateChapter = 5;
/// After this chapter only the bosses grow tougher.
constexpr int kLastGrowingChapter = 10;

/// The block of every later chapter, by position, with the blood of the first of them.
constexpr auto kChapterTemplate = std::to_array<RosterEntry>({
    {Walker, "monster2", 1540, 10, {0, 0}, 1, kPlain},     // 1
    {Walker, "monster2", 1694, 10, {0, 0}, 1, kPlain},     // 2
    {Walker, "monster2", 1639, 15, {200, 0}, 1, kPlain},   // 3
    {Walker, "monster3", 1518, 15, {100, 0}, 1, kGreen},   // 4
    {Walker, "monster3", 2101, 6, {100, 0}, 1, kGreen},    // 5
    {Walker, "monster3", 1738, 10, {0, 0}, 1, kPlain},     // 6
    {Walker, "monster3", 1892, 10, {0, 0}, 1, kPlain},     // 7
    {Walker, "monster1", 1903, 15, {200, 0}, 1, kPlain},   // 8
    {Walker, "monster1", 2002, 15, {100, 0}, 1, kOrange},  // 9
    {Walker, "monster1", 1639, 30, {100, 0}, 1, kOrange},  // 10
    {Walker, "monster1", 1903, 10, {0, 0}, 1, kPlain},     // 11
    {Walker, "monster4", 1749, 10, {0, 0}, 1, kPlain},     // 12
    {Walker, "monster4", 2046, 15, {200, 0}, 1, kPlain},   // 13
    {Walker, "monster4", 2178, 15, {100, 0}, 1, kOrange},  // 14
    {Shooter, "monster4", 1826, 0, {0, 0}, 4, kPlain},     // 15
    {Gold, "dog1", 15400, 15, {100, 0}, 1, kYellow},       // 16
    {Walker, "monster2", 2046, 10, {0, 0}, 1, kPlain},     // 17
    {Walker, "monster2", 1969, 10, {0, 0}, 1, kPlain},     // 18
    {Walker, "monster2", 2101, 15, {200, 0}, 1, kPlain},   // 19
    {Walker, "monster3", 2156, 15, {100, 0}, 1, kPlain},   // 20
    {Walker, "monster3", 1947, 30, {100, 0}, 1, kPlain},   // 21
    {Walker, "monster3", 2332, 10, {0, 0}, 1, kPlain},     // 22
    {Walker, "monster3", 2277, 10, {0, 0}, 1, kPlain},     // 23
    {Walker, "monster1", 2398, 15, {200, 0}, 1, kPlain},   // 24
    {Walker, "monster1", 2442, 15, {100, 0}, 1, kPlain},   // 25
    {Shooter, "monster1", 2255, 0, {0, 0}, 4, kPlain},     // 26
    {Walker, "monster1", 2640, 10, {0, 0}, 1, kPlain},     // 27
    {Walker, "monster4", 2706, 10, {0, 0}, 1, kPlain},     // 28
    {Walker, "monster4", 2552, 15, {200, 0}, 1, kPlain},   // 29
    {Walker, "monster4", 2706, 15, {100, 0}, 1, kPlain},   // 30
    {Walker, "monster4", 3619, 6, {0, 0}, 1, kCyan},       // 31
    {Walker, "monster2", 2640, 30, {100, 0}, 1, kPlain},   // 32
    {Shooter, "monster3", 2706, 0, {0, 0}, 4, kOrange},    // 33
    {Gold, "dog1", 16500, 15, {100, 0}, 1, kYellow},       // 34
    {Boss, "boss1", 99000, 20, {200, 0}, 2, kPlain},       // 35
});

/// The blood of the first and the second gold monster of each growing chapter.
constexpr auto kGoldBlood = std::to_array<std::array<int, 2>>(
    {{15400, 16500}, {17600, 18700}, {19800, 20900}, {22000, 23441}, {24992, 28127}, {29986, 33748}});
// The template's other gold monster stands at position 34. If the gold rows move within the
// template, this number has to move with them, or both would take their blood from the second
// column.
constexpr int kFirstGoldPosition = 16;

/// A fifth more, rounded down to a multiple of 11.
constexpr int grown(int blood) {
    // The order of the integer steps matters. Dividing by 11 first makes the rounding fall on
    // whole elevens, and multiplying by 12 before dividing by 10 keeps the fifth from being lost
    // early. For 1694: 154, then 1848, then 184, then 2024, where an exact fifth more would be
    // 2032.8. An amount that is not a multiple of 11 would lose its remainder in the first
    // division.
    return blood / 11 * 12 / 10 * 11;
}

// Gives the blood of a template row in a given chapter by one of three rules: a formula for
// bosses, a table for gold monsters and repeated growth for the rest. The blood written in the
// template counts for the last group alone; for a boss or a gold monster it merely equals the
// chapter 5 result, so editing it there changes nothing. The chapter must be 5 or later, and the
// position, counted from 1, matters just for gold.
int templateBlood(const RosterEntry& entry, int chapter, int position) {
    // Bosses are handled before the cap on growth, so they go on gaining 11000 a chapter without
    // end. Chapter 5 gives 99000 and chapter 9 gives 143000; from chapter 10 on the larger addend
    // applies, so that step is 22000, to 165000, and chapter 11 has 176000.
    if (entry.role == Boss) return 11000 * (chapter + (chapter < kLastGrowingChapter ? 4 : 5));

    // Counts the growth steps since the template's first chapter: 0 in chapter 5, 2 in chapter 7,
    // and 5 in chapter 10 and every later one. A chapter below 5 would make the difference
    // negative, and the cast would turn it into a huge count.
    const auto growths = static_cast<std::size_t>(std::min(chapter, kLastGrowingChapter) - kFirstTemplateChapter);
    // The capped count runs from 0 to 5, which matches the six rows of the table, so a later last
    // growing chapter needs more rows or at() throws. In chapter 6 position 16 gets 17600 and
    // position 34 gets 18700.
    if (entry.role == Gold) return kGoldBlood.at(growths)[position == kFirstGoldPosition ? 0 : 1];

    int blood = entry.blood;
    // Growth is applied one chapter at a time because each step rounds down, so a single
    // multiplication by the total factor would give other numbers. Position 1 goes from 1540 to
    // 1848, 2211, 2651, 3179 and, in chapter 10, 3806.
    for (std::size_t i = 0; i < growths; ++i) blood = grown(blood);
    return blood;
}

}  // namespace

// Returns the entry by value, since the template row is shared by all later chapters and its blood
// has to be replaced for this one. There is no upper bound on the id: a number past the last
// chapter still wraps into the template, so the caller keeps the range, as the loop in
// makeMonsterConfigs does.
RosterEntry rosterEntry(int id) {
    const int sinceTemplate = id - monsterIdAt(kFirstTemplateChapter, 1);
    // Ids count from 1 and the array from 0. An id of 0 or less becomes a huge index in the cast,
    // and at() answers it with std::out_of_range.
    if (sinceTemplate < 0) return kEarlyMonsters.at(static_cast<std::size_t>(id - 1));

    // The remainder picks the row and the quotient picks the chapter. Id 200 is 55 past the first
    // templated id, which gives index 20 in chapter 6.
    const int index = sinceTemplate % kMonstersPerChapter;
    RosterEntry entry = kChapterTemplate.at(static_cast<std::size_t>(index));
    // The index goes in as a position from 1, the way the template's rows and kFirstGoldPosition
    // are numbered. For id 200 that is position 21, and its 1947 grows once to 2332. The blood is
    // worked out from the template's value before the assignment replaces it.
    entry.blood = templateBlood(entry, kFirstTemplateChapter + sinceTemplate / kMonstersPerChapter, index + 1);
    return entry;
}

}  // namespace mg
