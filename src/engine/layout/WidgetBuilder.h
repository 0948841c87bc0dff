#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace mg {

class Engine;
class Widget;

/// Makes the widget tree of a plain description. An unknown property is an error, so that a slip of the hand
/// does not pass unseen; `file` is named in it.
std::shared_ptr<Widget> buildWidget(Engine& engine, const nlohmann::json& description, const std::string& file);

}  // namespace mg
