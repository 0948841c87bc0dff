#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/TotalData.h"
#include "data/text/Strings.h"
#include "engine/base/AssetFolder.h"
#include "engine/platform/MemoryStore.h"
#include "harness/FixedCalendar.h"
#include "harness/ScriptedBridge.h"
#include "harness/SourceTree.h"
#include "profile/Compute.h"
#include "profile/Deals.h"
#include "profile/GameCom.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "support/CapturedLog.h"

namespace mg {

/// A new profile with the managers that work on it, and a bridge that answers on demand.
class ProfileFixture : public testing::Test {
protected:
    static constexpr int kToday = 123;  ///< The third of May.

    ProfileFixture() {
        calendar.setDate("2025-05-03");
        user.init();
        progress.Initer();
    }

    /// A reply handler that notes each status in `heard`, after a tag.
    Bridge::Reply listener(const std::string& tag = "") {
        return [this, tag](const std::string& status, const std::string& /*data*/) { heard.push_back(tag + status); };
    }

    AssetFolder assets{sourceAssets()};
    Strings strings{assets};
    TotalData data;
    CapturedLog log;
    FixedCalendar calendar;
    MemoryStore store;
    ScriptedBridge bridge;
    UserManager user{store, data, calendar, log};
    sdk_test line{&bridge};
    Compute compute{line, data, strings};
    GameCom ledger{user, data, compute};
    GameDataManager progress{user, data};
    Deals deals{user, data, ledger, progress};
    std::vector<std::string> heard;
};

}  // namespace mg
