#pragma once

#include <memory>

namespace mg {

template <auto destroy>
struct DestroyWith {
    void operator()(auto* handle) const { destroy(handle); }
};

/// A C library's handle, together with the function that ends it.
template <typename Handle, auto destroy>
using Owned = std::unique_ptr<Handle, DestroyWith<destroy>>;

}  // namespace mg
