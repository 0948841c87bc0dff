#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/base/Error.h"

namespace mg {

/// A commit that failed, and what stood in its way, which the player is told.
class SaveError : public Error {
public:
    enum class Cause { DiskFull, InUse, Refused };

    SaveError(Cause cause, const std::string& message) : Error(message), cause_(cause) {}

    Cause cause() const { return cause_; }

private:
    Cause cause_;
};

/// The key-value store that outlives a run.
class Store {
public:
    using Value = std::variant<bool, std::int64_t, std::string>;

    virtual ~Store() = default;

    /// The value last written under the key, committed or not; nothing when the key is unset.
    virtual std::optional<Value> read(const std::string& key) const = 0;

    /// Sets a value. It lasts only from the next commit on.
    virtual void write(const std::string& key, Value value) = 0;

    /// Makes all writes since the last commit last, together or not at all. A failure is a SaveError, and those
    /// writes stay pending for the next commit.
    virtual void commit() = 0;
};

}  // namespace mg
