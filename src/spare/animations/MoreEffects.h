#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace mg {
class ParticleEmitter;
}

/// The effects that no screen uses. Each gives a new node that has no parent yet.
namespace mg::Effects {

/// Shows the stencil and, only within its shape, the content, which starts a stencil's width to the left and runs
/// the action.
NodePtr Clipping(const NodePtr& stencil, const NodePtr& content, Action action);
/// A shine that sweeps across the stencil and back, for ever.
NodePtr ClippingRepeat(const NodePtr& stencil, const NodePtr& content);

/// Breaks a text at each "&" and where it would outgrow the width, taking an ASCII character as half the font size
/// wide and any other as the whole. A line holds at least one character.
std::vector<std::string> breakLines(std::string_view text, double width, double fontSize);
/// A red box, centred on a point, with the text in white lines.
NodePtr drawStringCoLor(Engine& engine, std::string_view text, Vec2 center, Size size, double fontSize);

/// A short swirl of particles in one colour.
std::shared_ptr<ParticleEmitter> GetParticleSwirl(Engine& engine, const std::string& texture, Color color, Vec2 at);

}  // namespace mg::Effects
