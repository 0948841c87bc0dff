#pragma once

#include "harness/Harness.h"
#include "harness/campaign/Navigator.h"

namespace mg {

/// A game that can be drawn, on a profile that has every gun, ally and page of the map.
class Veteran final : public Harness {
public:
    explicit Veteran(const std::string& country = "US", Surface surface = Surface::Headless);

    /// Launches the game and goes to the menu.
    void start();
    /// Goes from the menu into a fight, plays a few seconds of it and gives up. Consecutive numbers differ in
    /// their guns, their ally, their scene and their monsters.
    void fight(int number);

    Navigator navigator{*this};

private:
    void equip(int number);
    void turnMapPage(int number);
    void setOut(int checkpoint);
};

}  // namespace mg
