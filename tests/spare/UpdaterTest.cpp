/*
 * Runs package updates against a file server inside the test process and checks what reaches the
 * assets folder. A test publishes a version, then runs one attempt to its end while server and
 * engine take turns. The store and the folder outlive each attempt, so later steps in a test
 * depend on what earlier ones installed or left alone. The last test drives the same updater
 * through the game's states and its progress panel.
 */
#include <zip.h>

#include <filesystem>

#include "app/GameStateManager.h"
#include "engine/Engine.h"
#include "engine/text/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "harness/TempFolder.h"
#include "spare/FileServer.h"
#include "spare/Patience.h"
#include "spare/update/HttpUpdater.h"
#include "spare/update/Package.h"
#include "spare/update/updateUI.h"
#include "support/GameTest.h"

namespace mg {
namespace {

namespace fs = std::filesystem;
using Failure = PackageUpdater::Failure;
using Files = std::vector<std::pair<std::string, std::string>>;

std::string zipped(const Files& files) {
    const TempFolder folder;
    zip_t* zip = zip_open((folder.path() + "/new.zip").c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : files) {
        // The final 0 leaves the buffer with the caller. libzip reads it only in zip_close, so
        // `files` must stay alive and unchanged until then.
        zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
    }
    zip_close(zip);
    return AssetFolder(folder.path()).read("new.zip");
}

class Updater : public GameTest {
protected:
    void SetUp() override { launchToMenu(); }

    /// Puts a package on the server, and has the game vouch for it.
    void publish(const std::string& version, const std::string& archive) {
        server.files[settings.versionPath] = version + "\n";
        server.files[settings.packagePath] = archive;
        // Tests that need a mismatch change the server's files or erase this digest after
        // publishing.
        settings.shippedDigests[version] = package::sha256(archive);
    }

    // Server and game share one thread, so each round must do both: serve() answers what is
    // waiting, and step() lets the engine take the answer in.
    bool serveUntil(const std::function<bool()>& done) {
        const auto round = [this] {
            server.serve();
            step();
        };
        return repeatUntil(round, done);
    }

    /// Nothing means success.
    std::optional<Failure> update() {
        HttpUpdater updater(game().engine(), *store, settings);
        // The outer optional tells whether the attempt has ended, the inner one how. emplace()
        // with no argument gives an ended attempt without a failure, which differs from an empty
        // `end`.
        std::optional<std::optional<Failure>> end;
        updater.update(
            {.onError = [&](Failure failure) { end.emplace(failure); }, .onSuccess = [&] { end.emplace(); }});
        serveUntil([&] { return end.has_value(); });
        // Throws if neither callback has run by the time the rounds stop, so a stalled update
        // fails the test instead of passing for a success.
        return end.value();
    }

    TempFolder home;
    FileServer server;
    // The initialisers read `home` and `server`, so both must be declared above; `installed` in
    // turn needs the folder set here.
    UpdateSettings settings{.folder = home.path() + "/assets", .server = server.address()};
    AssetFolder installed{settings.folder};
};

TEST(Package, DigestsAsSha256Does) {
    EXPECT_EQ(package::sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(Updater, InstallsEachVersionOnce) {
    publish("1", zipped({{"deep/down/a.txt", "one"}, {"empty.txt", ""}}));
    EXPECT_EQ(update(), std::nullopt);
    EXPECT_EQ(installed.read("deep/down/a.txt"), "one");
    EXPECT_TRUE(installed.exists("empty.txt"));
    // The server still offers version 1, which the first attempt has recorded in the store.
    EXPECT_EQ(update(), Failure::NoNewVersion);

    publish("2", zipped({{"deep/down/a.txt", "two"}}));
    EXPECT_EQ(update(), std::nullopt);
    EXPECT_EQ(installed.read("deep/down/a.txt"), "two");
}

TEST_F(Updater, RefusesATamperedOrUnvouchedPackageAndTriesAgainLater) {
    const std::string genuine = zipped({{"a.txt", "genuine"}});
    publish("1", genuine);
    // The server is plain HTTP, so whoever changed the package could change a digest beside it too.
    const std::string forged = zipped({{"a.txt", "forged"}});
    server.files[settings.packagePath] = forged;
    server.files[settings.packagePath + ".sha256"] = package::sha256(forged) + "  package.zip\n";
    EXPECT_EQ(update(), Failure::Refused);
    // publish() vouches for whatever it is given, so the digest has to be erased afterwards to
    // leave version 2 unknown to the game.
    publish("2", forged);
    settings.shippedDigests.erase("2");
    EXPECT_EQ(update(), Failure::Refused) << "a version that the game does not vouch for";
    publish("1", genuine);
    server.files.erase(settings.packagePath);
    EXPECT_EQ(update(), Failure::Network);
    // The digest matches here, so the refusal comes from the content not being a zip archive.
    publish("1", "not an archive");
    EXPECT_EQ(update(), Failure::Refused);
    EXPECT_FALSE(installed.exists("a.txt"));

    // Success with version 1 shows that none of the failed attempts recorded it as installed.
    publish("1", genuine);
    EXPECT_EQ(update(), std::nullopt);
}

TEST_F(Updater, WritesNothingOfAPackageThatReachesOutside) {
    fs::create_directories(settings.folder);
    // Three links wait in the assets folder: one to an existing folder outside, one to a file that
    // does not exist, and one to a folder that does not exist.
    fs::create_directory_symlink(home.path(), settings.folder + "/link");
    fs::create_symlink(home.path() + "/out.txt", settings.folder + "/dangling");
    fs::create_directory_symlink(home.path() + "/unmade", settings.folder + "/nowhere");
    // "../assets2/out.txt" resolves to a path that begins with the same text as the assets folder,
    // so comparing prefixes without a separator would let it through.
    for (const std::string& name : std::vector<std::string>{"../out.txt", "a/../../out.txt", home.path() + "/out.txt",
                                                            "../assets2/out.txt", "link/out.txt", "dangling"}) {
        // The harmless entry comes first. Its absence below shows that a bad name stops the
        // package before earlier entries are written.
        publish("1", zipped({{"harmless.txt", "x"}, {name, "x"}}));
        EXPECT_EQ(update(), Failure::Refused) << name;
    }
    EXPECT_FALSE(installed.exists("harmless.txt"));

    publish("1", zipped({{"nowhere/out.txt", "x"}}));
    EXPECT_EQ(update(), Failure::Storage);
    // The one entry is the assets folder itself, so neither out.txt nor "unmade" has appeared
    // beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(home.path()), {}), 1);
    EXPECT_EQ(store->read(HttpUpdater::kVersionKey), std::nullopt);
}

TEST_F(Updater, ShowsItsProgressOnThePanelWhichRestartsTheGame) {
    GameStateManager& states = game().states();
    Node& root = *states.get_game_root();
    states.set_state("choose");
    updateUI panel(root, [&] { states.set_state("loading"); });
    int accepted = 0;
    panel.setok_fun([&] { ++accepted; });
    panel.show();
    EXPECT_EQ(root.get<Label>("Label_loading").text(), "0%");

    // No updater factory is set yet, and asking for an update without one throws.
    EXPECT_ANY_THROW(states.updatePackage({}));
    states.makeUpdater = [&] { return std::make_unique<HttpUpdater>(game().engine(), *store, settings); };
    publish("1", zipped({{"a.txt", "one"}}));
    states.updatePackage([&](int percent) { panel.Updata(percent); });
    ASSERT_TRUE(serveUntil([&] { return installed.exists("a.txt"); }));
    EXPECT_EQ(root.get<Label>("Label_loading").text(), "100%");

    tap(root.get("Button_ok").worldPosition());
    EXPECT_EQ(accepted, 1);
    tap(root.get("Button_no").worldPosition());
    EXPECT_EQ(states.get_state(), "scene");
    EXPECT_EQ(root.find("Label_loading"), nullptr);
}

}  // namespace
}  // namespace mg
