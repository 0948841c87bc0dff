#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace mg {

/// A list whose positions count from 1, as gun ids, levels, stages and slots do: `prices.at(level)` needs no "- 1".
/// Every access is checked. There is no operator[], so that it cannot be mistaken for a list that counts from 0.
template <typename Value>
class List final {
public:
    List() = default;
    List(std::initializer_list<Value> values) : values_(values) {}
    explicit List(std::vector<Value> values) : values_(std::move(values)) {}

    /// A list of `count` copies of one value.
    static List filled(int count, const Value& value) {
        return List(std::vector<Value>(static_cast<std::size_t>(count), value));
    }

    /// The entry at a position from 1 to size(); throws std::out_of_range for any other.
    const Value& at(int position) const { return values_[indexOf(position)]; }
    Value& at(int position) { return values_[indexOf(position)]; }

    bool has(int position) const { return position >= 1 && position <= size(); }
    int size() const { return static_cast<int>(values_.size()); }
    bool empty() const { return values_.empty(); }
    void push_back(Value value) { values_.push_back(std::move(value)); }

    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }
    auto begin() { return values_.begin(); }
    auto end() { return values_.end(); }

    bool operator==(const List&) const = default;

    using value_type = Value;
    using iterator = typename std::vector<Value>::iterator;
    using const_iterator = typename std::vector<Value>::const_iterator;

private:
    std::size_t indexOf(int position) const {
        if (!has(position)) {
            throw std::out_of_range("position " + std::to_string(position) + " in a list of " + std::to_string(size()));
        }
        return static_cast<std::size_t>(position - 1);
    }

    std::vector<Value> values_;
};

}  // namespace mg
