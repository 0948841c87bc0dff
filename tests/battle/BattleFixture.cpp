/*
 * Sets up a complete battle for the tests and offers the moves they are written in. With dummy art
 * the constructor first writes figures and hit maps to a temporary folder and evens out the
 * tables, and only then prepares the layers and the profile. Tests then enter a raid, spawn
 * targets and advance the engine frame by frame; the destructor fails any test that logged an
 * error or asked for a missing sound.
 */
#include "BattleFixture.h"

#include <filesystem>

#include "battle/shooting/Hero.h"
#include "harness/SourceTree.h"

namespace mg {
namespace {

// The tail of a JSON document: writeFigure() puts the opening brace and the name before it, so it
// starts with the quote that closes the name. The attack's callback at frame 20 must agree with
// kBlowFrame.
constexpr const char* kDummy = R"(", "size": [100, 200], "pictures": {}, "bones": [], "animations": {
    "Walk_action": {"frames": 40, "loop": true, "events": [[0, "1"], [30, "99"]]},
    "Standby_action": {"frames": 40, "loop": true},
    "Attack_action": {"frames": 40, "events": [[20, "Attack_action_callback"], [40, "Attack_end"], [40, "att_end"]]},
    "Jump_action": {"frames": 20, "events": [[10, "Jump_action_callback"], [20, "Jump_end"]]},
    "Reload_action": {"frames": 40},
    "Death_action": {"frames": 30}}})";

constexpr const char* kDummyGun = R"(", "size": [500, 500], "pictures": {}, "bones": [], "animations": {
    "Standby_action": {"frames": 40, "loop": true},
    "Attack_action": {"frames": 8, "events": [[4, "Attack_action_callback"]]}}})";

/// Floor below a quarter of the height, sky above half of it.
constexpr const char* kHitMap = R"(<map orientation="orthogonal" width="1" height="4" tilewidth="2304" tileheight="288">
    <tileset firstgid="1">
        <tile id="0"><properties><property name="floor" value="TRUE"/></properties></tile>
        <tile id="1"><properties><property name="sky" value="TRUE"/></properties></tile>
    </tileset>
    <layer name="floorLayer" width="1" height="4"><data encoding="csv">2,2,0,1</data></layer></map>)";

// 100 wide and 200 high, standing on the monster's origin. The head circle reaches up to 220, and
// kBelly at 80 lies inside the box but well outside the head.
constexpr ShapePoint kBox[] = {{-50, 0}, {-50, 200}, {50, 200}, {50, 0}};
constexpr BodyPolygon kBodies[] = {kBox};
/// It sticks out over the box's top.
constexpr HeadCircle kHeads[] = {{{0, 180}, 40}};

}  // namespace

BattleFixture::BattleFixture(Art art) : assets(art == Art::Real ? sourceAssets() : folder.path()) {
    if (art == Art::Dummies) {
        writeAssets();
        simplifyTables();
    }
    world.layers.init(engine.scene());
    user.init();
    user.setScendGunLock({1});
    // One entry for each row of the gun table.
    user.setbulletNum(List<int>::filled(data.data_gunConfigs.size(), 1000));
    progress.Initer();
}

BattleFixture::~BattleFixture() {
    EXPECT_EQ(log.errorText, "");
    EXPECT_EQ(audio.missing(), std::set<std::string>());
}

void BattleFixture::writeAssets() {
    const auto writeFigure = [this](const std::string& name, const char* body) {
        folder.write("CUI/Armature/" + name + ".armature.json", R"({"name": ")" + name + body);
    };
    // Links to the real asset instead of copying it. create_symlink makes no parent folders, so
    // the figures and maps are written before anything is linked beside them.
    const auto borrow = [this](const std::string& path) {
        std::filesystem::create_symlink(sourceAssets() + "/" + path, assets.fullPath(path));
    };
    for (const HitShapes& shapes : allHitShapes()) writeFigure(std::string(shapes.model), kDummy);
    for (const PartnerConfig& partner : data.data_partnerConfigs) writeFigure("pelterno_" + partner.model, kDummy);
    for (const GunConfig& gun : data.data_gunConfigs) writeFigure(gun.model, kDummyGun);
    for (const std::string map : {"map1", "map2", "map3", "map4", "map5", "map6"}) {
        // All maps share one hit map, so a shot meets floor and sky at the same heights in each;
        // only the picture is the real one.
        folder.write("CUI/sence/" + map + ".tmx", kHitMap);
        borrow("CUI/sence/" + map + ".jpg");
    }
    for (const char* path : {"CUI/game", "models", "sounds", "text"}) borrow(path);
}

void BattleFixture::simplifyTables() {
    for (MonsterConfig& monster : data.monsterConfigs) {
        monster.collisionPoint = kBodies;
        monster.headshotArea = kHeads;
    }
    for (GunConfig& gun : data.data_gunConfigs) {
        gun.accuracy1 = 0;
        gun.accuracy2 = 0;
        gun.Crit = -1;
    }
}

void BattleFixture::enter(int raidId, RaidMode mode) {
    progress.setGameConfigDate(data.raid(mode, raidId), mode);
    scene.enter_sence(raidId, mode);
}

void BattleFixture::enterEmptyField(RaidMode mode) {
    // Every mode but Bonus uses the record of raid 4, so a test that wants its own spawn points
    // edits that record before calling this.
    RaidConfig& raid = mode == RaidMode::Bonus ? edit(data.data_raid_JConfigs, 1006) : edit(data.data_raidConfigs, 4);
    raid.times.clear();
    raid.winModeValue = 9999;
    enter(raid.id, mode);
}

void BattleFixture::hire(int mercenaryId) {
    // Gives the profile one of each mercenary, so any of them can be chosen.
    user.setMercenaryData(List<int>::filled(data.data_partnerConfigs.size(), 1));
    user.setMercenaryIndex(mercenaryId);
}

void BattleFixture::takeProp(int slot) {
    List<int> props = progress.getReadyDate();
    props.at(slot) = item::propOfSlot(slot);
    progress.setReadyDate(props);
}

void BattleFixture::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) engine.step();
}

int BattleFixture::stepUntil(const std::function<bool()>& condition) {
    int frames = 0;
    for (; !condition(); ++frames) {
        // Throws after 7200 frames instead of hanging. The condition is tested before the first
        // step, so one that already holds answers 0.
        if (frames == 120 * kSecond) throw std::runtime_error("the condition never held");
        step();
    }
    return frames;
}

BattleTarget& BattleFixture::spawn(int monsterId) {
    manager.manager_monster({monsterId});
    // Relies on the manager adding the newcomer at the back of its targets.
    return *manager.targets().back();
}

BattleTarget& BattleFixture::place(int monsterId, Vec2 point) {
    BattleTarget& target = spawn(monsterId);
    target.set_position(point.x, point.y);
    step(2);
    return target;
}

void BattleFixture::aimAt(Vec2 point) {
    Node& picture = scene.stage().picture();
    // Moves the picture by the gap between the crosshair and the point: if the point shows 100 to
    // the right of the centre, the picture goes 100 to the left.
    picture.setPosition(picture.position() + kScreen.center() - scene.toScreen(point));
}

void BattleFixture::shoot(Vec2 point) {
    aimAt(point);
    // Letting go first makes every call a fresh pull, so tests can shoot several times without a
    // step between.
    manager.get_hero()->releaseTrigger();
    manager.get_hero()->fire();
}

}  // namespace mg
