#pragma once

#include <stdexcept>
#include <string>

#include "engine/base/StackTrace.h"

namespace mg {

/// The exception that our own code throws. It remembers the stack where it was made, since that is gone by
/// the time the error hook catches it.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    const StackTrace& trace() const { return trace_; }

private:
    StackTrace trace_;
};

/// A missing or malformed asset. Reads "file: place: problem".
class AssetError final : public Error {
public:
    AssetError(const std::string& file, const std::string& problem) : Error(file + ": " + problem) {}
    AssetError(const std::string& file, const std::string& place, const std::string& problem)
        : AssetError(file, place + ": " + problem) {}
};

}  // namespace mg
