/*
 * Looks up one frame in a sheet's JSON file and joins its rectangle and offset to the picture it
 * is cut from; the file is read anew for each lookup.
 */
#include "spare/resources/ResMgr.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/draw/TextureCache.h"

namespace mg::ResMgr {

std::optional<SpriteFrame> GetUIFrame(Engine& engine, const std::string& sheet, int key) {
    const std::string path = UI_PATH + sheet + ".json";
    if (!engine.assets().exists(path)) return std::nullopt;
    const Json records = readJson(engine.assets(), path);
    const auto record = records.find(std::to_string(key));
    if (record == records.end()) return std::nullopt;

    return readingAt(path, record.key(), [&] {
        // The record is seven numbers in fixed order: the first completes the picture's file name,
        // the rest give the rectangle and the offset.
        const auto [number, x, y, width, height, offsetX, offsetY] = record->get<std::array<double, 7>>();
        const std::string picture = fmt::format("{}{}_{}.png", UI_PATH, sheet, number);
        engine.log().debug(std::string(32, ':') + picture);
        return SpriteFrame{engine.textures().get(picture), {x, y, width, height}, {offsetX, offsetY}};
    });
}

}  // namespace mg::ResMgr
