/*
 * Chains headshots that follow one another in time and turns the chain's length into a damage
 * bonus.
 */
#include "battle/shooting/Combo.h"

#include <algorithm>

namespace mg {
namespace {

constexpr int kWindowTicks = 100;

struct Bonus {
    int chain;
    int percent;
};

// Longest chain first, because the first match is taken: a chain of 45 earns 30.
constexpr Bonus kBonuses[] = {{100, 60}, {80, 40}, {60, 35}, {40, 30}, {20, 25}, {10, 20}};

}  // namespace

void Combo::addHeadshot() {
    window_ = kWindowTicks;
    ++chain_;
    ++headshots_;
    best_ = std::max(best_, chain_);
}

void Combo::tick() {
    if (window_ > 0) {
        --window_;
    } else {
        chain_ = 0;
    }
}

int Combo::combo_harm() const {
    for (const Bonus& bonus : kBonuses) {
        if (chain_ >= bonus.chain) return bonus.percent;
    }
    return 0;
}

}  // namespace mg
