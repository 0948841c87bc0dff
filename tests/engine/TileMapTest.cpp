/*
 * Builds a map of 3 by 2 tiles from text and asks for tiles and their properties; a layer that
 * cannot be read must be named in the error.
 */
#include <gmock/gmock.h>

#include "engine/base/AssetFolder.h"
#include "engine/base/Error.h"
#include "engine/tilemap/TileMap.h"
#include "harness/TempFolder.h"

namespace mg {
namespace {

TileMap mapWith(const std::string& tiles) {
    const TempFolder folder;
    folder.write("a.tmx", R"(<map width="3" height="2" tilewidth="32" tileheight="16">
        <tileset firstgid="5"><tile id="1"><properties><property name="sky" value="TRUE"/></properties></tile></tileset>
        <layer name="ground"><data encoding="csv">)" +
                              tiles + "</data></layer></map>");
    // The map is built before the folder goes out of scope.
    return {AssetFolder(folder.path()), "a.tmx"};
}

TEST(TileMapTest, AnswersTilesFromTheTopLeftAndTheirProperties) {
    const TileMap map = mapWith("\n0,0,6,\n5,0,0\n");
    EXPECT_EQ(map.tileSize(), (Size{32, 16}));
    // Tile 6 is the set's first number, 5, plus the id 1 that carries the property.
    EXPECT_EQ(map.property(map.tileAt("ground", 2, 0), "sky"), "TRUE");
    EXPECT_EQ(map.tileAt("ground", 0, 1), 5);
    EXPECT_EQ(map.property(5, "sky"), "");
    // Column 3 lies past the last one, 2, and gives 0, as an unknown layer does.
    EXPECT_EQ(map.tileAt("ground", 3, 0), 0);
    EXPECT_EQ(map.tileAt("roof", 2, 0), 0);
}

TEST(TileMapTest, AShortLayerIsNamed) {
    EXPECT_THAT([] { mapWith("1,2,x,4,5,6"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("a.tmx: layer ground")));
}

}  // namespace
}  // namespace mg
