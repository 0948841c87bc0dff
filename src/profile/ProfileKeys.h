#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace mg {

class TotalData;

/// A stored number's value at the first start, and the values that it may take.
struct NumberRule {
    /// The limit of a plain count: far beyond play, and low enough that adding to it cannot overflow an int.
    static constexpr std::int64_t kMaxCount = 1'000'000'000;

    std::int64_t initial = 0;
    std::int64_t min = 0;
    std::int64_t max = kMaxCount;
};

/// What a stored list may hold: one rule for each position.
struct ListRule {
    std::vector<NumberRule> entries;
    std::size_t optionalEntries = 0;  ///< How many of the last entries may be absent, as they are at the first start.

    std::size_t shortest() const { return entries.size() - optionalEntries; }
};

/// Every key of the profile, by kind. The limits follow from the tables that the values index.
struct ProfileKeys {
    explicit ProfileKeys(const TotalData& data);

    /// The key of a lottery wheel's free draws.
    static std::string freeDraws(int wheel) { return "Luckmout" + std::to_string(wheel); }

    std::map<std::string, bool> flags;
    std::map<std::string, NumberRule> numbers;
    std::map<std::string, ListRule> lists;
};

}  // namespace mg
