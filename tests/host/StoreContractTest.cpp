#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/MemoryStore.h"
#include "harness/TempFolder.h"
#include "host/SqliteStore.h"
#include "support/CapturedLog.h"

namespace mg {
namespace {

/// Holds each implementation of `Store` to what the interface promises while it is open.
template <typename Implementation>
class StoreContractTest : public testing::Test {
protected:
    StoreContractTest() {
        if constexpr (std::is_same_v<Implementation, SqliteStore>) {
            store = std::make_unique<SqliteStore>(folder.path(), log);
        } else {
            store = std::make_unique<MemoryStore>();
        }
    }

    TempFolder folder;
    CapturedLog log;
    std::unique_ptr<Store> store;
};

using Implementations = testing::Types<MemoryStore, SqliteStore>;
TYPED_TEST_SUITE(StoreContractTest, Implementations);

TYPED_TEST(StoreContractTest, AReadGivesTheLastWriteWithItsTypeWhetherCommittedOrNot) {
    Store& store = *this->store;
    // Each key is written twice, the second time with a value of another type that a careless store could mistake
    // for the first.
    const struct {
        const char* key;
        Store::Value first;
        Store::Value last;
    } cases[] = {
        {"flag", true, std::int64_t{1}},
        {"zero", std::int64_t{0}, false},
        {"large", std::int64_t{-9'000'000'000}, std::string("-9000000000")},
        {"digits", std::string("1"), true},
        {"empty", std::string(), std::int64_t{0}},
        {"", std::string("a\0b", 3), std::string()},
    };
    for (const auto& [key, first, last] : cases) store.write(key, first);
    for (const auto& [key, first, last] : cases) EXPECT_EQ(store.read(key), first) << "before a commit: " << key;
    store.commit();
    for (const auto& [key, first, last] : cases) store.write(key, last);
    for (const auto& [key, first, last] : cases) EXPECT_EQ(store.read(key), last) << "after a commit: " << key;
    store.commit();
    for (const auto& [key, first, last] : cases) EXPECT_EQ(store.read(key), last) << "after two: " << key;
    EXPECT_EQ(store.read("unset"), std::nullopt);
    EXPECT_EQ(this->log.errorText, "");
}

}  // namespace
}  // namespace mg
