#pragma once

namespace mg {

class Node;
struct UiContext;

/// The page of the achievements window with the player's level and the lifetime totals of all fights.
class ServiceRecord final {
public:
    ServiceRecord(const UiContext& game, const Node& page);

    /// Shows what the profile holds now.
    void setMilitary() const;

private:
    const UiContext& game_;
    const Node& page_;
};

}  // namespace mg
