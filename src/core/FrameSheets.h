#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"

namespace mg {

/// The flip-book models under "models/", each read on first use and shared by all who play it.
class FrameSheets final {
public:
    using Frames = std::shared_ptr<const std::vector<SpriteFrame>>;

    explicit FrameSheets(Engine& engine) : engine_(engine) {}

    /// The frames of an action in play order, up to the first number without a record. Null when the model has
    /// no such action.
    Frames frames(const std::string& model, const std::string& action);

    /// Reads a model, which finds a missing or damaged one, and decodes nothing.
    void read(const std::string& model) { actionsOf(model); }
    /// Reads a model and decodes its sheets, so that its first play costs nothing.
    void preload(const std::string& model);

private:
    using Actions = std::map<std::string, Frames>;

    const Actions& actionsOf(const std::string& model);

    Engine& engine_;
    std::map<std::string, Actions> models_;
};

}  // namespace mg
