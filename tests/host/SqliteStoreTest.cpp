/*
 * Runs SqliteStore against a real folder to see what it keeps, what it refuses and what it reports
 * when writing fails. The usual round is to open a store, write, commit, let it go out of scope
 * and open another on the same path to see what reached the disk. That order matters, since a
 * second store on a folder is refused while the first is alive. Damage that the store gets over is
 * read from the shared log; failures that stop it arrive as exceptions.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include "engine/base/AssetFolder.h"
#include "engine/base/Error.h"
#include "harness/TempFolder.h"
#include "host/SqliteStore.h"
#include "support/CapturedLog.h"
#include "support/FullDisk.h"

namespace mg {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Property;
using testing::Throws;
using testing::ThrowsMessage;

class SqliteStoreTest : public testing::Test {
protected:
    SqliteStore open() { return {folder.path(), log}; }

    TempFolder folder;
    CapturedLog log;
};

TEST_F(SqliteStoreTest, CommittedValuesKeepTheirTypesAndOthersAreGone) {
    // Values that are easily mistaken for another type or for nothing: true for 1, "007" for 7, an
    // empty string for no value. The large number does not fit in 32 bits, and the last string has
    // a zero byte among its three.
    const std::map<std::string, Store::Value> values{{"flag", true},
                                                     {"one", std::int64_t{1}},
                                                     {"large", std::int64_t{-9'000'000'000}},
                                                     {"digits", std::string("007")},
                                                     {"empty", std::string()},
                                                     {"'; 商店", std::string("a\0b", 3)}};
    {
        SqliteStore store = open();
        for (const auto& [key, value] : values) store.write(key, value);
        store.commit();
        store.write("flag", false);
        // The open store shows its own uncommitted write; the reopened one below must answer true
        // again.
        EXPECT_EQ(store.read("flag"), Store::Value(false));
    }
    const SqliteStore store = open();
    for (const auto& [key, value] : values) EXPECT_EQ(store.read(key), value) << key;
    EXPECT_EQ(store.read("unset"), std::nullopt);
    EXPECT_EQ(log.errorText, "");
}

TEST_F(SqliteStoreTest, ACommitSurvivesAKilledProcess) {
    const auto saveAndDie = [&] {
        SqliteStore store = open();
        store.write("paid", true);
        store.commit();
        // SIGKILL cannot be caught, so no destructor of the store runs and only what commit() has
        // already handed over can survive. EXPECT_EXIT runs this in a child process, and the
        // parent then opens the same folder.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(open().read("paid"), Store::Value(true));
}

TEST_F(SqliteStoreTest, AFailedCommitIsAnErrorAndIsMadeUpForByTheNext) {
    {
        SqliteStore store = open();
        store.write("paid", true);
        {
            const FullDisk full;
            EXPECT_THROW(store.commit(), Error);
        }
        // The write is not repeated, so the store must still hold it after the failed commit.
        store.commit();
    }
    {
        const FullDisk full;
        EXPECT_THAT([&] { open(); }, ThrowsMessage<Error>(HasSubstr("the disk is full")))
            << "and the profile is not taken for damaged";
    }
    EXPECT_EQ(open().read("paid"), Store::Value(true));
}

TEST_F(SqliteStoreTest, ACommitStoppedByAFileSizeLimitSaysTheDiskIsFull) {
    // Nothing can be written at all, or the limit falls inside the write.
    const std::pair<rlim_t, std::size_t> cases[] = {{0, 10}, {64 * 1024, 256 * 1024}};
    for (const auto& [limit, size] : cases) {
        SqliteStore store = open();
        store.write("name", std::string(size, 'x'));
        // Set after the opening and the write, so that only the commit meets the limit, and lifted
        // before the store closes because it is declared later.
        const FullDisk full(limit);
        EXPECT_THAT([&] { store.commit(); },
                    Throws<SaveError>(AllOf(Property(&SaveError::cause, SaveError::Cause::DiskFull),
                                            Property(&SaveError::what, HasSubstr("the disk is full")))))
            << "limit " << limit;
    }
}

TEST_F(SqliteStoreTest, EveryDamagedFileIsKeptAside) {
    const AssetFolder files(folder.path());
    {
        SqliteStore store = open();
        store.write("level", std::int64_t{7});
        store.commit();
    }
    const std::string cutShort = files.read("profile.sqlite", 5000);
    const std::pair<std::string, std::string> cases[] = {{"profile.sqlite.damaged-1", std::string(500, 'x')},
                                                         {"profile.sqlite.damaged-2", cutShort}};
    for (const auto& [aside, content] : cases) {
        // The second round damages the profile that the first one made anew, so the number goes
        // from 1 to 2 and the first kept file must stay as it was.
        folder.write("profile.sqlite", content);
        SqliteStore store = open();
        store.write("fresh", true);
        store.commit();
        EXPECT_THAT(log.errorText, HasSubstr(aside));
    }
    for (const auto& [aside, content] : cases) EXPECT_EQ(files.read(aside), content);
}

TEST_F(SqliteStoreTest, AFileThatCannotBeOpenedStopsTheStartAndIsLeftAsItIs) {
    {
        SqliteStore store = open();
        store.write("level", std::int64_t{7});
        store.commit();
    }
    const std::string beside = folder.path() + "/profile.sqlite-wal";
    // SQLite keeps its write-ahead log under this name, so a folder there makes the opening fail
    // although the profile itself is sound.
    std::filesystem::create_directory(beside);
    EXPECT_THAT([&] { open(); }, ThrowsMessage<Error>(HasSubstr("cannot open the profile")));
    std::filesystem::remove(beside);
    EXPECT_EQ(open().read("level"), Store::Value(std::int64_t{7}));
    EXPECT_EQ(log.errorText, "");
}

TEST_F(SqliteStoreTest, RefusesAFolderInUseOrUnwritable) {
    const SqliteStore first = open();
    EXPECT_THAT([&] { open(); }, ThrowsMessage<Error>(HasSubstr("another copy")));
    folder.write("file", "");
    EXPECT_THAT([&] { SqliteStore(folder.path() + "/file/saves", log); },
                ThrowsMessage<Error>(HasSubstr("cannot write")));
}

TEST_F(SqliteStoreTest, AFolderInUseStaysSoWhateverIsDeletedBesideTheProfile) {
    const SqliteStore first = open();
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        // Whatever marks the folder as in use has to survive this, so it cannot rest on a file
        // with another name.
        if (!entry.path().filename().string().starts_with("profile.sqlite")) std::filesystem::remove(entry);
    }
    EXPECT_THAT([&] { open(); }, ThrowsMessage<Error>(HasSubstr("another copy")));
}

}  // namespace
}  // namespace mg
