#pragma once

#include <array>
#include <optional>

#include "core/Timer.h"
#include "data/config/Ids.h"
#include "profile/ResultBooking.h"
#include "screens/Screen.h"
#include "screens/results/RunningCount.h"

namespace mg {

/// The results, "CSettlement". It counts the statistics up, stamps the grade, counts the dollars on to the rated
/// amount and then books the result. A window that goes before that, however it goes, books it as it leaves.
class DlgSettlement final : public Screen {
public:
    explicit DlgSettlement(ScreenContext& context);

    void show() override;
    void onhide(Callback done) override;
    void onQuit() override { book(); }

private:
    enum class Phase { CountUp, Stamp, RatedDollars };

    struct Counts {
        RunningCount shots;
        RunningCount hits;
        RunningCount headshots;
        RunningCount bestCombo;
        RunningCount kills;
        RunningCount dollars;
        RunningCount gold;

        auto all() { return std::array{&shots, &hits, &headshots, &bestCombo, &kills, &dollars, &gold}; }
    };

    void showTitle();
    void grantAndShowDrops();
    void showDrop(int slot, const ItemAmount& drop);
    void showCounts();
    void showExperience();

    void tick();
    void countUp();
    void stampGrade();
    void onStamped();
    void sparkle();
    void countRatedDollars();
    void book();
    void offerAfterLoss();

    /// Continue.
    void FunButtleClear();
    /// Share.
    void FunButtle02();

    timer ticker_;
    Phase phase_ = Phase::CountUp;
    Counts counts_;
    std::optional<ResultBooking> booking_;
};

}  // namespace mg
