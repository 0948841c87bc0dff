#pragma once

#include <deque>
#include <memory>

namespace mg {

/// Keeps spare objects for reuse, and hands them out in the order in which they came.
template <typename Object>
class mPoolMemory final {
public:
    /// Stocks the pool with a new object.
    void CreateMemory(std::shared_ptr<Object> object) {
        objects_.push_back(std::move(object));
        empty_ = false;
    }

    /// Takes a used object back.
    void FreeMemory(std::shared_ptr<Object> object) { CreateMemory(std::move(object)); }

    /// Null when none is stored.
    std::shared_ptr<Object> GetMemory() {
        empty_ = objects_.empty();
        if (empty_) return nullptr;
        std::shared_ptr<Object> object = std::move(objects_.front());
        objects_.pop_front();
        return object;
    }

    /// Whether the pool is new or the latest request found nothing. Taking the last object does not set it.
    bool GetEmpty() const { return empty_; }

private:
    std::deque<std::shared_ptr<Object>> objects_;
    bool empty_ = true;
};

}  // namespace mg
