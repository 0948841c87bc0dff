#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace mg {

/// Records keyed by their `id` field, walked in ascending id order. Ids may have gaps. A table is filled once at
/// start-up; from then on references to its records stay valid for as long as the table lives.
template <typename Record>
class Table final {
public:
    Table() = default;
    Table(std::initializer_list<Record> records) {
        for (const Record& record : records) add(record);
    }

    /// Files a record under its id, in place of any record that has that id already.
    void add(Record record) {
        const auto place = std::ranges::lower_bound(records_, record.id, {}, &Record::id);
        if (place != records_.end() && place->id == record.id) {
            *place = std::move(record);
        } else {
            records_.insert(place, std::move(record));
        }
    }

    /// The record of this id, or null when there is none.
    const Record* find(int id) const {
        const auto place = std::ranges::lower_bound(records_, id, {}, &Record::id);
        return place != records_.end() && place->id == id ? &*place : nullptr;
    }

    /// The record of this id; throws std::out_of_range when there is none.
    const Record& at(int id) const {
        if (const Record* record = find(id)) return *record;
        throw std::out_of_range("no record with id " + std::to_string(id));
    }

    bool contains(int id) const { return find(id) != nullptr; }

    /// The number of records, which is also the highest id of a table without gaps.
    int size() const { return static_cast<int>(records_.size()); }

    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

    /// Changeable records, for re-filling their texts. The ids must stay as they are.
    auto begin() { return records_.begin(); }
    auto end() { return records_.end(); }

private:
    std::vector<Record> records_;
};

}  // namespace mg
