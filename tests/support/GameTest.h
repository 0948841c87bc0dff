#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "harness/Harness.h"
#include "screens/Screen.h"

namespace mg {

/// A test of the whole game. It fails when the error hook has run or a sound had no file.
class GameTest : public testing::Test, public Harness {
protected:
    using Profile = std::vector<std::pair<std::string, Store::Value>>;

    explicit GameTest(const HarnessOptions& options = {}) : Harness(options) {}
    void TearDown() override;

    /// Launches a game whose profile has the first-start defaults and, over them, these values.
    void launchWith(const Profile& profile);

    /// Launches for a player who is past the intro and the tutorial and has had today's resets and rewards, with
    /// these values over that. A scripted bridge's start-up questions are answered, and the menu shows.
    void launchToMenu(const Profile& profile = {});

    std::int64_t storedNumber(const std::string& key) const { return std::get<std::int64_t>(store->read(key).value()); }
    std::string storedText(const std::string& key) const { return std::get<std::string>(store->read(key).value()); }

    /// How often the test means the error hook to run.
    int expectedReports = 0;
};

}  // namespace mg
