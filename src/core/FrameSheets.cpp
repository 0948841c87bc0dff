/*
 * Turns a model's JSON file into lists of sprite frames by action name and keeps them for the life
 * of the object. `frames` and `preload` both go through `actionsOf`, which parses a model on its
 * first request and afterwards answers from `models_`.
 */
#include "core/FrameSheets.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/base/Json.h"
#include "engine/draw/TextureCache.h"

namespace mg {
namespace {

std::vector<SpriteFrame> readFrames(TextureCache& textures, const std::string& model, const Json& records,
                                    const Json& numbers) {
    std::vector<SpriteFrame> frames;
    for (const std::size_t number : numbers.get<std::vector<std::size_t>>()) {
        // Numbers count from 1, and the first one out of range ends the action: with 3 records, 1,
        // 2, 5, 3 gives two frames. The check for 0 also keeps `number - 1` from wrapping round.
        if (number < 1 || number > records.size()) break;
        const Json& record = records.at(number - 1);
        frames.push_back({textures.get(fmt::format("models/{}_{}.png", model, record.at(0).get<int>())),
                          {record.at(1), record.at(2), record.at(3), record.at(4)},
                          {record.at(5), record.at(6)}});
    }
    return frames;
}

}  // namespace

FrameSheets::Frames FrameSheets::frames(const std::string& model, const std::string& action) {
    const Actions& actions = actionsOf(model);
    const auto found = actions.find(action);
    return found == actions.end() ? nullptr : found->second;
}

void FrameSheets::preload(const std::string& model) {
    for (const auto& [action, frames] : actionsOf(model)) {
        for (const SpriteFrame& frame : *frames) engine_.prepare(*frame.texture);
    }
}

const FrameSheets::Actions& FrameSheets::actionsOf(const std::string& model) {
    if (const auto found = models_.find(model); found != models_.end()) return found->second;
    const std::string path = "models/" + model + ".json";
    const Json file = readJson(engine_.assets(), path);
    Actions actions;
    readingAt(path, "action_map", [&] {
        // A file without an "action_map" gives a model with no actions, and its "frames" are then
        // not looked up.
        for (const auto& [name, numbers] : file.value("action_map", std::map<std::string, Json>())) {
            actions[name] = std::make_shared<const std::vector<SpriteFrame>>(
                readFrames(engine_.textures(), model, file.at("frames"), numbers));
        }
    });
    // Stored only once parsing is through, so an exception that leaves it caches nothing
    // half-read. The returned reference stays valid as other models are added, since a map does
    // not move its elements.
    return models_[model] = std::move(actions);
}

}  // namespace mg
