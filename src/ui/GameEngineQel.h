#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/base/NumberText.h"
#include "engine/text/Label.h"

namespace mg {
class Sprite;
struct UiContext;
}  // namespace mg

/// Small operations on widgets that nearly every window uses.
namespace mg::GAMEENGINEQEL {

inline void SetString_Vexel(Label& label, std::string text) {
    label.setText(std::move(text));
}

template <typename Number>
requires std::is_arithmetic_v<Number>
void SetString_Vexel(Label& label, Number value) {
    label.setText(numberText(value));
}

/// Sets a button's caption. With `fit`, one larger than the button is shrunk, and stays so for later texts.
void SetButtonString_Vexel(Node& button, std::string_view child, std::string text, bool fit = true);

/// Moves a node to another parent. Dormant: nothing calls it.
void SetZ_Vexel(Node& node, Node& parent, int zOrder);
/// The older click sound, which plays only while the music setting is on. Dormant: nothing calls it.
void ButtleSound_Vexel(const UiContext& ui);
void setTexture_Vexel(Sprite& sprite, const std::string& path);
/// Tracing that has been silenced.
inline void Qelprint(std::string_view /*text*/) {}

/// Rounds up from a fraction above 0.2; a negative number gives 0.
int Algorithms_Rounded(double x);
/// The next value of a counter that runs toward `target`, in steps of 1 to 1000 that grow with the gap. From a gap
/// of 50000 on it gives `current` unchanged.
double Algorithms_ADD(double current, double target);
inline int Getint(double x) {
    return static_cast<int>(x);
}

/// A new layer that offers every touch of the screen to the listener while it is in the scene.
NodePtr Mouse(Engine& engine, TouchListener listener);

}  // namespace mg::GAMEENGINEQEL
