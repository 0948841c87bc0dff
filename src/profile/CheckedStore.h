#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "data/List.h"
#include "profile/ProfileKeys.h"

namespace mg {

class Log;
class Store;

/// Reads flags, numbers and comma-separated lists from a store that may have been damaged or edited. A value that
/// breaks its rule reads as the nearest one that keeps it, or as its first-start value when it makes no sense at all.
/// Reading never writes, and each damaged key is reported once, since some are read at every frame.
class CheckedStore final {
public:
    CheckedStore(Store& store, Log& log) : store_(store), log_(log) {}

    bool has(const std::string& key) const;
    /// An unset flag is false.
    bool flag(const std::string& key, bool initial) const;
    /// An unset number is 0, or the nearest that the rule allows.
    std::int64_t number(const std::string& key, const NumberRule& rule) const;
    /// The same, but nothing for a number that is unset, is no number at all or lies below the rule's least.
    std::optional<std::int64_t> readableNumber(const std::string& key, const NumberRule& rule) const;
    /// A list of the rule's length, whose sound entries stay where they are.
    List<int> list(const std::string& key, const ListRule& rule) const;
    /// The unconverted pieces between a text's commas; none for an unset key or the empty text.
    List<std::string> pieces(const std::string& key) const;

    void setFlag(const std::string& key, bool value);
    void setNumber(const std::string& key, std::int64_t value);
    void setList(const std::string& key, const List<int>& values);
    void commit();

    /// Tells the log that a key's value is not valid, unless it has been told before.
    void report(const std::string& key) const;

private:
    Store& store_;
    Log& log_;
    mutable std::set<std::string> reported_;
};

}  // namespace mg
