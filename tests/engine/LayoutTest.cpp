/*
 * Writes layout files into the fixture's folder, loads them through a layout library and looks at
 * the nodes that come out, or at the error. One test follows styles, includes, repeats and
 * overrides into the finished tree and its clone. The other loads faulty files and wants each
 * message to name both the file and the spot.
 */
#include "engine/base/Error.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "support/SceneFixture.h"

namespace mg {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using LayoutTest = SceneFixture;

TEST_F(LayoutTest, StylesRepeatsAndPathsBuildATreeThatClones) {
    folder.write("kit.json", R"({"styles": {"row": {"type": "panel", "size": [200, 50], "children": [
        {"type": "label", "name": "Caption", "text": "plain", "at": ["50%", "50%"]}]}}})");
    folder.write("main.json", R"({"include": ["kit.json"], "root": {"type": "panel", "size": [400, 400], "children": [
        // A comment.
        {"type": "list", "name": "List", "size": [200, 100], "gap": 10, "children": [
            {"style": "row", "name": "Row#", "repeat": {"count": 3}, "with": {"Caption": {"text": "listed"}}}]},
        {"style": "row", "name": "Cell#", "at": [0, 300], "repeat": {"count": 4, "step": [200, 0], "columns": 2, "rowStep": [0, -50]}},
        {"type": "label", "name": "Caption", "text": "nearest"}]}})");
    const auto original = engine.layouts().load("main.json");
    const NodePtr root = original->clone();
    // Changed after the cloning, so the clone must still say "listed" there.
    original->get<Label>("Row2/Caption").setText("changed");

    // The root's own child wins over the captions inside the list, though those come first in the
    // file.
    EXPECT_EQ(root->get<Label>("Caption").text(), "nearest");
    EXPECT_EQ(root->get<Label>("List/Row2/Caption").text(), "listed");
    EXPECT_EQ(root->get<Label>("Cell4/Caption").text(), "plain");
    // Cell4 is the second column of the second row, at 0 + 200 and 300 - 50; its caption sits half
    // of 200 by 50 further on.
    EXPECT_EQ(root->get("Cell4/Caption").worldPosition(), (Vec2{300, 275}));
    // The list is 100 high and fills from the top: the first row of 50 starts at 50 and each next
    // one 60 lower, so the third at -70.
    EXPECT_EQ(root->get("Row1").worldPosition().y, 50);
    EXPECT_EQ(root->get("Row3").worldPosition().y, -70);
    EXPECT_THAT([&] { root->get("List/Cell1"); },
                testing::ThrowsMessage<Error>(AllOf(HasSubstr("main.json"), HasSubstr("List/Cell1"))));
}

TEST_F(LayoutTest, WhateverIsWrongIsNamedWithItsFileAndPlace) {
    const auto child = [](const std::string& properties) {
        return R"({"styles": {"loop": {"style": "loop"}}, "root": {"type": "panel", "children": [{"name": "Bad", )" +
               properties + "}]}}";
    };
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{\n\"root\": ", "line 2"},
        {"{}", "root"},
        {R"({"include": ["broken.json"]})", "include"},
        {child(R"("type": "dial")"), "Bad"},
        {child(R"("type": "panel", "sise": [1, 1])"), "sise"},
        {child(R"("type": "panel", "at": ["half", 1])"), "Bad"},
        {child(R"("type": "panel", "fill": "#12")"), "Bad"},
        {child(R"("type": "image", "image": "gone.png")"), "gone.png"},
        {child(R"("style": "unknown")"), "Bad"},
        {child(R"("style": "loop")"), "Bad"},
        {child(R"("type": "panel", "with": {"Nobody": {}})"), "Nobody"},
    };
    for (const auto& [content, place] : cases) {
        folder.write("broken.json", content);
        // Each case gets a new library, since they all write to the same file name.
        EXPECT_THAT([&] { LayoutLibrary(engine).load("broken.json"); },
                    testing::ThrowsMessage<AssetError>(AllOf(HasSubstr("broken.json"), HasSubstr(place))))
            << content;
    }
}

}  // namespace
}  // namespace mg
