/*
 * Brings a game to a known state for a test and checks error reports and missing sounds after it.
 */
#include "support/GameTest.h"

namespace mg {

void GameTest::TearDown() {
    EXPECT_EQ(log.reportCount(), expectedReports);
    EXPECT_THAT(audio.missing(), testing::IsEmpty());
}

void GameTest::launchWith(const Profile& profile) {
    launch();
    // The first launch leaves its defaults in the store; the values go over them while no game
    // runs, and the second launch reads them.
    kill();
    for (const auto& [key, value] : profile) set(key, value);
    launch();
}

void GameTest::launchToMenu(const Profile& profile) {
    Profile settled{{"FirstGame", true}, {"GuideId", 23}, {"dayend", 1}};
    for (const char* stamp : {"fisttimedata", "luck_refre", "EndlessTimer"})
        settled.emplace_back(stamp, calendar.dayOfYear());
    // Later entries win, so the caller's values go last.
    settled.insert(settled.end(), profile.begin(), profile.end());
    launchWith(settled);
    until([this] {
        // The country and the restore, of which only the first needs an answer with data.
        while (openRequests() > 0) reply(shows("Menu") ? "0" : "1", "US");
        return shows("Menu") && openRequests() == 0;
    });
    wait(1);
    takeRequests();
    audio.takeStarted();
}

}  // namespace mg
