/*
 * Holds the table that makes windows against the list of window names, in both directions, and
 * checks how the manager answers to names it does not know. A mistyped name must leave an error in
 * the log, while a known window that is not there must not.
 */
#include <set>
#include <string>
#include <vector>

#include "app/WindowTable.h"
#include "core/WindowNames.h"
#include "support/GameTest.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

using WindowTableTest = GameTest;

TEST_F(WindowTableTest, MakesAWindowForEveryNameAndForNoOther) {
    launch();
    const GameUIManager::WindowTable table = makeWindowTable(context());
    std::set<std::string> names;
    for (const char* name : window_name::kAll) {
        EXPECT_TRUE(table.contains(name)) << name << " has no window";
        // Inserting into a set fails for a value it already has, which exposes two constants with
        // the same text.
        EXPECT_TRUE(names.insert(name).second) << name << " is named twice";
    }
    // The reverse check: an entry without a constant fails here.
    for (const auto& entry : table) EXPECT_TRUE(names.contains(entry.first)) << entry.first << " has no constant";
}

TEST_F(WindowTableTest, ALookUpOfAnUnknownNameReportsItself) {
    launchToMenu();
    std::vector<std::string> errors;
    const Log::Sink terminal = log.exchangeSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    GameUIManager& windows = context().windows;
    EXPECT_EQ(windows.find_window("Menus"), nullptr);
    EXPECT_FALSE(windows.get_win_status("menu"));
    // A known window that has not been made yet is simply absent.
    EXPECT_EQ(windows.find_window(window_name::kTileContinue), nullptr);
    EXPECT_TRUE(windows.get_win_status(window_name::kMenu));
    log.exchangeSink(terminal);
    // Exactly two errors, in the order of the calls, so the two look-ups of known names have
    // logged nothing.
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("\"Menus\""), testing::HasSubstr("\"menu\"")));
}

}  // namespace
}  // namespace mg
