#pragma once

#include <map>

#include "engine/platform/Store.h"

namespace mg {

/// A store that lasts only as long as the object.
class MemoryStore final : public Store {
public:
    std::optional<Value> read(const std::string& key) const override {
        const auto found = values_.find(key);
        return found == values_.end() ? std::nullopt : std::optional(found->second);
    }
    void write(const std::string& key, Value value) override { values_[key] = std::move(value); }
    void commit() override {}

private:
    std::map<std::string, Value> values_;
};

}  // namespace mg
