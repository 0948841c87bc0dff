#pragma once

#include <optional>
#include <string>

#include "engine/scene/Sprite.h"

/// Pictures cut from the UI's frame sheets.
namespace mg::ResMgr {

inline constexpr const char* UI_PATH = "ui/";

/// The frame of a key in "ui/<sheet>.json"; nothing when there is no such sheet or key.
std::optional<SpriteFrame> GetUIFrame(Engine& engine, const std::string& sheet, int key);

}  // namespace mg::ResMgr
