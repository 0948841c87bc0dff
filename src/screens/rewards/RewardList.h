#pragma once

#include <functional>
#include <vector>

#include "screens/rewards/RewardRow.h"
#include "ui/MyScrollView.h"

namespace mg {

/// A scrolling list of reward rows and the slider beside it, which follow each other. There is a row for every id
/// from 1, named "Row" and that id, whether it is listed or not.
class RewardList final {
public:
    struct Options {
        const char* rowTemplate = "Panel";
        RewardRow::Names names{};
        double firstRowY = 370;  ///< Where the first row's lower edge rests on the screen.
    };
    using ClaimHandler = std::function<void(int id)>;

    /// Finds the list in a window's view, and lists `count` rows.
    RewardList(UiContext& game, Node& view, int count, const Options& options, const ClaimHandler& onClaim);

    RewardRow& row(int id) { return rows_.at(static_cast<std::size_t>(id - 1)); }

    /// Lists only the rows whose ids pass the test, and goes back to the top.
    void listOnly(const std::function<bool(int id)>& isListed);
    /// Glides so that the row at a place in the list, from 1, is at the top.
    void scrollTo(int place);
    /// Ends every flight; see RewardRow::stopFlight.
    void stopFlights(bool landNow = false) const;

private:
    void followFinger(double firstRowY);

    ScrollView& scrollView_;
    Slider& slider_;
    MyScrollView list_;
    std::vector<RewardRow> rows_;
    bool fingerOnRows_ = false;
};

}  // namespace mg
