/*
 * Drives the sprite world with small pictures, models and maps written for the tests. Entities are
 * created by kind, their models hang in the model layer, and stepping the engine moves them, plays
 * their animations and loads terrain. Two camera tests call update() themselves instead. Many
 * expected numbers follow from the files written here, so the two must change together.
 */
#include <fmt/core.h>

#include "core/sprites/Camera.h"
#include "core/sprites/EntityManager.h"
#include "core/sprites/GameMap.h"
#include "core/sprites/Model.h"
#include "core/sprites/SpaceManager.h"
#include "data/TotalData.h"
#include "engine/armature/ArmatureNode.h"
#include "spare/WorldFixture.h"
#include "spare/creatures/Goods.h"
#include "spare/creatures/Monster.h"
#include "spare/creatures/SpareKinds.h"

namespace mg {
namespace {

using testing::ElementsAre;

class SpriteWorld : public WorldFixture {
protected:
    // A Plain is a bare Creature, for tests that need no special kind. Both models get two frames
    // of 40 by 60, the first with an offset of 7, 7 that a test expects to be ignored.
    SpriteWorld() {
        addSpareKinds(world, data);
        world.entityManager->addKind("Plain", [this] { return std::make_shared<Creature>(world); });
        for (const std::string model : {"monster1", "effect_headshoot"}) {
            addPicture("models/" + model + "_1.png");
            folder.write("models/" + model + ".json", R"({"frames": [[1, 0, 0, 40, 60, 7, 7], [1, 40, 0, 40, 60, 0, 0]],
                "action_map": {"Walk_action": [1, 2], "Attack_action": [2, 2], "playeffect": [1]}})");
        }
    }

    template <typename Kind = Entity>
    std::shared_ptr<Kind> create(const std::string& kind, Vec2 at = {}) {
        return std::dynamic_pointer_cast<Kind>(world.entities().at(world.create_entity(kind, {.position = at})));
    }

    /// Three by two tiles of 32 pixels, of which the top middle one blocks.
    void writeMap(const std::string& path) const {
        addPicture("maps/tiles.png");
        // The corner tile says "true" and the one beside it "True"; only the second spelling
        // blocks. Tile 3 has no property at all.
        folder.write(path, R"(<map width="3" height="2" tilewidth="32" tileheight="32">
            <tileset firstgid="1"><image source="tiles.png"/>
              <tile id="0"><properties><property name="Collidable" value="true"/></properties></tile>
              <tile id="1"><properties><property name="Collidable" value="True"/></properties></tile></tileset>
            <layer name="floor"><data encoding="csv">1,2,0,0,0,3</data></layer></map>)");
    }

    TotalData data;
    Node& modelLayer = *world.layers.get_layer_model();
    GameMap& map = *world.game_gamemap;
};

TEST_F(SpriteWorld, TheRegistryKnowsThePlayerAndNeverReusesAnId) {
    const auto first = create("Plain");
    const auto inside = create("Plain", {9, 0});
    create("Plain", {6, 8});
    EXPECT_EQ(world.player(), first.get());
    // The circle's edge is outside: the entity at (6, 8) is exactly 10 away and left out, and so
    // is the player at the centre.
    EXPECT_THAT(world.entityManager->get_targetid_in_circle(0, 0, 10), ElementsAre(inside->m_id));
    EXPECT_EQ(world.entityManager->create_entity_by_id(2, "Plain", {}), std::nullopt);

    world.destroy_allentity();
    EXPECT_TRUE(world.entities().empty());
    EXPECT_FALSE(inside->m_in_world);
    // Three ids were given out, and destroying their entities does not free them.
    EXPECT_EQ(create("Plain")->m_id, 4);
}

TEST_F(SpriteWorld, AModelPlaysUnshiftedAndLeavesWithItsEntity) {
    const auto entity = create("Plain", {30, 40});
    entity->set_model(world.model("monster1"));
    EXPECT_EQ(entity->get_real_sprite()->worldPosition(), (Vec2{30, 40}));
    int ends = 0;
    entity->play_animation("Walk_action", true, [&] { ++ends; });
    // An unknown action must not interrupt the walk, whose end is still reported once.
    entity->play_animation("no such action");
    EXPECT_EQ(entity->get_Model()->get_main_model_slot()->frame().offset, Vec2());
    step(11);
    EXPECT_EQ(ends, 0);
    step(60);
    EXPECT_EQ(ends, 1);

    world.destroy_entity(entity->m_id);
    EXPECT_TRUE(modelLayer.children().empty());
}

TEST_F(SpriteWorld, TheCameraTrailsItsTargetWithSlack) {
    // Each case is one update of a new camera. Up to 50 it stays at 0, for 400 it stops 30 short
    // of the target, and for 5000 and -500 it is held to the limits 1000 and 0.
    const struct {
        double target, camera;
    } cases[] = {{25, 0}, {50, 0}, {100, 10.5}, {400, 370}, {5000, 1000}, {-500, 0}};
    for (const auto [target, expected] : cases) {
        Camera camera;
        camera.set_min_max_xy(0, 0, 1000, 1000);
        camera.set_target(create("Plain", {target, 0}));
        camera.update();
        EXPECT_DOUBLE_EQ(camera.get_position().x, expected) << target;
    }
}

TEST(Camera, ShakesOutAndTravels) {
    Camera camera;
    camera.shake(10, 0, 2, 0.5, 8);
    camera.m_move_target = {30, 40};
    camera.m_move_speed = 15;
    std::vector<double> offsets;
    while (offsets.size() < 9) {
        camera.update();
        offsets.push_back(camera.get_offset().x);
    }
    // The swing of 10 is halved and reversed every two updates: -5, 2.5, -1.25, 0.625. After 8
    // updates the last offset stays.
    EXPECT_THAT(offsets, ElementsAre(-5, -5, 2.5, 2.5, -1.25, -1.25, 0.625, 0.625, 0.625));
    // The target is 50 away. Three moves of 15 make 45, and 45 * 0.8 = 36; the remaining 5 are
    // less than a move and are not travelled.
    EXPECT_NEAR(camera.get_position().y, 36, 1e-9);
    EXPECT_EQ(win_xy_2_position(camera, 568, 320).x, 28);
}

TEST_F(SpriteWorld, ASpaceStreamsOneChunkAStepAroundTheCamera) {
    for (int column = 0; column < 10; ++column) {
        for (int row = 20; row < 24; ++row) addPicture(fmt::format("spaces/zhucheng/zhucheng_{}_{}.jpg", column, row));
    }
    Node& terrain = *world.layers.get_layer_terrain();
    const auto player = create("Plain");
    world.camera(GameWorld::create_camera())->set_target(player);
    world.spaceManager->init(terrain);
    world.spaceManager->on_player_change_map();
    const Node& chunks = *terrain.children().at(0);
    // One chunk arrives per step, so 3 steps give 3. There are pictures for 4 rows, so a full view
    // of 24 chunks is 6 columns wide.
    step(3);
    EXPECT_EQ(chunks.children().size(), 3U);
    step(60);
    EXPECT_EQ(chunks.children().size(), 6U * 4U);

    player->set_position(1400, 0);
    step(60);
    EXPECT_EQ(chunks.children().size(), 6U * 4U);
    // Chunks left of 3.5 * 256 = 896 must be gone, which is why the total is still 24 after new
    // ones came.
    for (const NodePtr& chunk : chunks.children()) EXPECT_GE(chunk->position().x, 3.5 * 256);
}

TEST_F(SpriteWorld, TheMapShowsItsTilesAndBlocksByItsFloor) {
    writeMap("maps/yard.tmx");
    map.init(modelLayer, "maps/yard");
    // Without a floor file nothing blocks, not even a point off the map.
    EXPECT_FALSE(map.isInTheBarrier(-1, -1));

    writeMap("maps/yard_floor.tmx");
    map.init(modelLayer, "maps/yard");
    ASSERT_EQ(modelLayer.children().size(), 1U);
    const auto& last = dynamic_cast<Sprite&>(*modelLayer.children()[0]->children().at(2));
    // Zeros give no sprite, so the third child is tile 3, in column 2 of the bottom row: x is 2 *
    // 32 + 16 = 80, and y is 16, counted upwards.
    EXPECT_EQ(last.position(), (Vec2{80, 16}));
    EXPECT_EQ(last.frame().rect, (Rect{64, 0, 32, 32}));
    // Rows count from the top while y counts from the bottom: (64 - 60) / 32 gives row 0, and 40 /
    // 32 gives column 1.
    EXPECT_EQ(map.tileCoordForPosition(40, 60), (GameMap::Tile{1, 0}));
    EXPECT_EQ(map.PositionFortileCoord(0, 0), (Vec2{0, 64}));
    // Points off the map block as well. At y 0 the row is 64 / 32 = 2, past the last, while y 64
    // is still row 0.
    for (const Vec2 at : {Vec2{40, 60}, {-1, 9}, {9, 65}, {96, 9}, {9, 0}}) EXPECT_TRUE(map.isInTheBarrier(at.x, at.y));
    for (const Vec2 at : {Vec2{9, 60}, {40, 9}, {80, 9}, {0, 64}}) EXPECT_FALSE(map.isInTheBarrier(at.x, at.y));

    const auto monster = create<Monster>("Monster", {10, 50});
    monster->move(90, 50);
    step(120);
    EXPECT_THAT(monster->get_position().x, testing::AllOf(testing::Gt(20), testing::Lt(32)));
    // The monster keeps its goal while blocked, so it walks on without a new move() once the map
    // is gone.
    map.destroy_map();
    step(120);
    EXPECT_NEAR(monster->get_position().x, 90, 5);
}

TEST_F(SpriteWorld, AMonsterZigzagsToItsLastWaypointButOneAndShrugsOffShots) {
    const auto monster = create<Monster>("Monster", {400, 500});
    monster->set_AttackPosition(400, 100);
    EXPECT_EQ(monster->record().goldMonsterblood, 40);
    monster->setTypeID(2);
    EXPECT_EQ(monster->getTypeID(), 2);
    monster->Instop();
    step(30);
    EXPECT_EQ(monster->get_position(), (Vec2{400, 500}));
    monster->continue_();
    step(600);
    EXPECT_LT((monster->get_position() - Vec2{650, 300}).length(), 5);
    const Sprite& sprite = *monster->get_real_sprite();
    EXPECT_NEAR(sprite.scaleX(), 212.0 / 190 + 0.3, 0.03);

    const std::size_t slots = sprite.children().size();
    EXPECT_FALSE(monster->isBeShoot(monster->get_position() - Vec2{0, 10}));
    EXPECT_EQ(sprite.children().size(), slots);
    // Both shots return false, but the one 70 above the monster's position adds a child to its
    // sprite.
    EXPECT_FALSE(monster->isBeShoot(monster->get_position() + Vec2{0, 70}));
    EXPECT_EQ(sprite.children().size(), slots + 1);

    monster->set_state(action_config::STATE_ATTACK);
    step(30);
    EXPECT_EQ(monster->m_state(), action_config::STATE_STAND);
    EXPECT_EQ(log.errorText, "");
}

TEST_F(SpriteWorld, GoodsGoOffOnceWhenArmedAndFadeForASecond) {
    borrow("CUI/Armature/pelterno_monster10.armature.json");
    borrow("CUI/Armature/monsters.png");
    const int id = world.create_armature("Goods", {.armaturefile = "pelterno_monster10"});
    auto& goods = dynamic_cast<Goods&>(*world.armatures().at(id));
    const Vec2 center = goods.get_real_armature()->contentSize().center();
    EXPECT_FALSE(goods.isBeShoot({}));
    goods.get_real_armature()->setScale(1);
    // The hit circle has a radius of 40, edge included.
    EXPECT_TRUE(goods.isBeShoot(center + Vec2{40, 0}));
    EXPECT_FALSE(goods.isBeShoot(center + Vec2{41, 0}));

    int blasts = 0;
    goods.BoomCallFun([&] { ++blasts; });
    goods.Hurt();
    EXPECT_EQ(blasts, 0);
    // Hurt() sets nothing off until this is true, and a second hit does not blast again.
    goods.run_in_or_out = true;
    goods.Hurt();
    goods.Hurt();
    EXPECT_EQ(blasts, 1);
    step(55);
    EXPECT_TRUE(world.armatures().contains(id));
    // The goods may be destroyed by now, so the check goes through the world and not the
    // reference.
    step(10);
    EXPECT_TRUE(world.armatures().empty());
}

}  // namespace
}  // namespace mg
