#include "support/GameTest.h"

#include "profile/GameDataManager.h"

namespace mg {

void GameTest::TearDown() {
    EXPECT_EQ(log.reportCount(), expectedReports);
    EXPECT_THAT(audio.missing(), testing::IsEmpty());
}

void GameTest::launchWith(const Profile& profile) {
    launch();
    kill();
    for (const auto& [key, value] : profile) set(key, value);
    launch();
}

void GameTest::launchToMenu(const Profile& profile) {
    Profile settled{{"FirstGame", true}, {"GuideId", 23}};
    settled.insert(settled.end(), profile.begin(), profile.end());
    launchWith(settled);
    if (!shows("mainloading")) return context().progress.Initer();

    until([this] {
        // The country, the sign-in state and the restore, of which only the first needs an answer with data.
        while (openRequests() > 0) reply(shows("Menu") ? "0" : "1", "US");
        return shows("Menu") && openRequests() == 0;
    });
    wait(1);
    takeRequests();
    audio.takeStarted();
}

}  // namespace mg
