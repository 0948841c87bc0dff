/*
 * Checks the lookup of frames in picture sheets and the manager that loads files over several
 * ticks. A load only queues its names; updateTick() then works through them, and the callback gets
 * the whole list at once. The tests therefore count ticks to tell a pending load from a finished
 * one.
 */
#include "spare/WorldFixture.h"
#include "spare/resources/ResMgr.h"
#include "spare/resources/ResourceMgr.h"

namespace mg {
namespace {

using testing::HasSubstr;

class Resources : public WorldFixture {
protected:
    void tick(int times) {
        while (times-- > 0) manager.updateTick();
    }

    ResourceMgr manager{engine};
};

TEST_F(Resources, AFrameComesFromItsSheetOrNotAtAll) {
    addPicture("ui/hud_2.png");
    // The 2 picks the sheet hud_2.png; then come the rectangle 1, 2, 3, 4 and the offset 5, 6.
    folder.write("ui/hud.json", R"({"7": [2, 1, 2, 3, 4, 5, 6]})");
    const SpriteFrame frame = ResMgr::GetUIFrame(engine, "hud", 7).value();
    EXPECT_EQ(frame.texture->path(), "ui/hud_2.png");
    EXPECT_EQ(frame.rect, (Rect{1, 2, 3, 4}));
    EXPECT_EQ(frame.offset, (Vec2{5, 6}));
    EXPECT_FALSE(ResMgr::GetUIFrame(engine, "hud", 8));
    EXPECT_FALSE(ResMgr::GetUIFrame(engine, "other", 7));
}

TEST_F(Resources, AListReportsOnceWhenAllHaveArrivedEvenAMissingOne) {
    addPicture("a.png");
    addPicture("b.png");
    std::vector<ResourceMgr::Results> reports;
    const auto note = [&](const ResourceMgr::Results& results) { reports.push_back(results); };
    EXPECT_TRUE(manager.loadImageList({"a.png", "missing.png", "b.png"}, note));
    // Refused while the list before it is still loading.
    EXPECT_FALSE(manager.loadImageList({"a.png"}, note));
    // Two ticks are too few for three names, and the five after them must bring one report, not
    // more.
    tick(2);
    EXPECT_TRUE(reports.empty());
    tick(5);
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].at("b.png").resource->path(), "b.png");
    EXPECT_EQ(reports[0].at("missing.png").resource, nullptr);
    EXPECT_NE(manager.getImage("a.png"), nullptr);

    // An image that is already kept may be asked for again: it is reported anew, with a warning in
    // the log.
    EXPECT_TRUE(manager.loadImageList({"a.png"}, note));
    tick(1);
    EXPECT_EQ(reports.at(1).size(), 1U);
    EXPECT_THAT(log.debugText, HasSubstr("Warning Same Default load Res"));
}

TEST_F(Resources, LoadsOfOtherKindsReportByKindAndAreNotKept) {
    for (const char* name : {"images/begin.png", "map1.jpg", "map2.jpg", "map3.jpg"}) addPicture(name);
    manager.loadTest();
    EXPECT_TRUE(manager.loadTest1());
    EXPECT_FALSE(manager.loadTest1());
    tick(4);
    // Unlike the images of loadImageList, these are not kept after their report.
    EXPECT_EQ(manager.getImage("map1.jpg"), nullptr);
    EXPECT_TRUE(manager.loadTest2());
    tick(3);
    EXPECT_THAT(log.debugText, testing::AllOf(HasSubstr("loadTest 2 texture images/begin.png loaded"),
                                              HasSubstr("onLoadTest1List 5 texture map3.jpg loaded"),
                                              HasSubstr("onLoadTest2List 1 texture map1.jpg loaded")));
}

}  // namespace
}  // namespace mg
