/*
 * Reads typed settings from a key-value store whose entries may have the wrong kind or be out of
 * range, and writes them back. A reader takes a value of the right kind and range as it is;
 * otherwise it reports the key, turns the value into text and salvages the number at its start.
 * Lists are kept as comma-separated text, and each piece goes through the same salvage. Setters
 * check nothing, so a rule takes effect only on reading.
 */
#include "profile/CheckedStore.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "core/Utils.h"
#include "engine/base/Log.h"
#include "engine/platform/Store.h"

namespace mg {

namespace {

/// Any kind of value as the text that means the same.
std::string asText(const Store::Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "1" : "0";
    if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
    return std::get<std::string>(value);
}

/// The whole number that a text starts with, so "12.7" gives 12; nothing when it starts with none.
std::optional<std::int64_t> leadingNumber(std::string_view text) {
    using Limits = std::numeric_limits<std::int64_t>;
    // An empty or all-blank text makes the search return npos, which the minimum turns into the
    // whole length.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    std::int64_t number = 0;
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), number).ec;
    if (error == std::errc::invalid_argument) return std::nullopt;
    // The text cannot be empty here, as digits were read; its sign tells which end was passed.
    if (error == std::errc::result_out_of_range) return text.front() == '-' ? Limits::min() : Limits::max();
    return number;
}

// Needs `min` <= `max`, as std::clamp does. The initial value is clamped too.
std::int64_t nearestValid(std::string_view text, const NumberRule& rule) {
    return std::clamp(leadingNumber(text).value_or(rule.initial), rule.min, rule.max);
}

std::string joined(const List<int>& values) {
    std::string text;
    for (const int value : values) text += (text.empty() ? "" : ",") + std::to_string(value);
    return text;
}

}  // namespace

bool CheckedStore::has(const std::string& key) const {
    return store_.read(key).has_value();
}

bool CheckedStore::flag(const std::string& key, bool initial) const {
    // An unset key gives false here, unreported; `initial` serves only a stored text without a
    // number, such as "yes".
    const Store::Value value = store_.read(key).value_or(false);
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    report(key);
    const std::string text = asText(value);
    if (text == "true" || text == "false") return text == "true";
    return leadingNumber(text).value_or(initial ? 1 : 0) != 0;
}

std::int64_t CheckedStore::number(const std::string& key, const NumberRule& rule) const {
    // Unset counts as 0, not as the rule's initial value: with a least of 1 it reads as 1.
    const Store::Value value = store_.read(key).value_or(std::int64_t{0});
    const auto* number = std::get_if<std::int64_t>(&value);
    if (number && *number >= rule.min && *number <= rule.max) return *number;
    report(key);
    return nearestValid(asText(value), rule);
}

std::optional<std::int64_t> CheckedStore::readableNumber(const std::string& key, const NumberRule& rule) const {
    const std::optional<Store::Value> value = store_.read(key);
    const std::optional<std::int64_t> leading = value ? leadingNumber(asText(*value)) : std::nullopt;
    // Too large a number still passes, and `number` lowers it to the greatest.
    if (leading && *leading >= rule.min) return number(key, rule);
    report(key);
    return std::nullopt;
}

List<int> CheckedStore::list(const std::string& key, const ListRule& rule) const {
    const List<std::string> stored = pieces(key);
    // With three entries and a shortest length of 2, "7" gives two values, the second its entry's
    // initial one, and "1,2,3,4" loses its 4.
    const std::size_t length = std::clamp<std::size_t>(stored.size(), rule.shortest(), rule.entries.size());
    List<int> values;
    for (std::size_t index = 0; index < length; ++index) {
        const int position = values.size() + 1;
        const std::string piece = stored.has(position) ? stored.at(position) : "";
        values.push_back(static_cast<int>(nearestValid(piece, rule.entries[index])));
    }
    // Compares with the exact text that `setList` would write, so "1, 2" is reported though it
    // reads as 1 and 2.
    if (store_.read(key).value_or(std::string()) != Store::Value(joined(values))) report(key);
    return values;
}

List<std::string> CheckedStore::pieces(const std::string& key) const {
    const std::string text = asText(store_.read(key).value_or(std::string()));
    List<std::string> found;
    if (text.empty()) return found;
    for (std::string& piece : Utils::Split(text, ",")) found.push_back(std::move(piece));
    return found;
}

void CheckedStore::setFlag(const std::string& key, bool value) {
    store_.write(key, value);
}

void CheckedStore::setNumber(const std::string& key, std::int64_t value) {
    store_.write(key, value);
}

void CheckedStore::setList(const std::string& key, const List<int>& values) {
    store_.write(key, joined(values));
}

void CheckedStore::commit() {
    store_.commit();
}

void CheckedStore::report(const std::string& key) const {
    // A key stays in the set for this object's lifetime, even after a new value is written.
    if (!reported_.insert(key).second) return;
    log_.error("The stored value of \"" + key + "\" is not valid; the nearest valid one is used.");
}

}  // namespace mg
