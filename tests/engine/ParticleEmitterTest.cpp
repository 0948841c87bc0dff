/*
 * Runs emitters from small property lists step by step and counts their particles, and feeds in
 * faulty lists to see the error name the file and the place.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/base/AssetFolder.h"
#include "engine/base/Error.h"
#include "engine/particles/ParticleEmitter.h"
#include "harness/TempFolder.h"
#include "support/CapturedLog.h"

namespace mg {
namespace {

class ParticleEmitterTest : public testing::Test {
protected:
    ParticleEmitter& add(const std::string& entries) {
        folder.write("a.plist", "<plist><dict>\n" + entries + "</dict></plist>");
        return engine.scene().add<ParticleEmitter>("a.plist");
    }
    void run(int steps) {
        for (; steps > 0; --steps) engine.step();
    }

    TempFolder folder;
    AssetFolder assets{folder.path()};
    CapturedLog log;
    Engine engine{assets, log};
};

TEST_F(ParticleEmitterTest, ABurstSleepsWhileDetachedAndLeavesWhenItsLastParticleDies) {
    ParticleEmitter& burst = add("<key>emissionRate</key><real>90</real>");
    // Keeps the burst alive while it has no parent, and after it has removed itself.
    const NodePtr kept = burst.shared_from_this();
    burst.setDuration(0.5);
    burst.setAutoRemove(true);
    run(10);
    burst.removeFromParent();
    run(100);
    // At 60 steps a second, 10 steps of 90 particles a second make 15; the 100 steps without a
    // parent add none.
    EXPECT_EQ(burst.particleCount(), 15);

    engine.scene().addChild(kept);
    run(30);
    // Emission ends after 0.5 seconds, so 45 is the total, though 40 steps have run.
    EXPECT_EQ(burst.particleCount(), 45);
    run(48);
    EXPECT_TRUE(burst.isRunning());
    run(3);
    EXPECT_FALSE(burst.isRunning());
}

TEST_F(ParticleEmitterTest, AnEndlessOneKeepsToItsLimit) {
    const ParticleEmitter& fountain = add("<key>maxParticles</key><integer>7</integer>");
    run(600);
    // A particle may just have died with its successor still to come, hence 6 or 7.
    EXPECT_THAT(fountain.particleCount(), testing::AllOf(testing::Ge(6), testing::Le(7)));
}

TEST_F(ParticleEmitterTest, AFaultyFileIsNamedWithThePlace) {
    const std::pair<std::string, std::string> cases[] = {
        {"<key>lifeVariance</key><real>long</real>", "a.plist: lifeVariance"},
        {"<key>endColor</key><string>red</string>", "a.plist: endColor"},
        {"<key>sped</key><real>1</real>", "a.plist: sped"},
        {"<key>speed</real>", "a.plist: line 2"}};
    for (const auto& [entries, message] : cases) {
        EXPECT_THAT([&] { add(entries); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace mg
