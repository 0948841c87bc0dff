#pragma once

#include <string>

namespace mg {

class Label;
class LoadingBar;
class Node;
struct UiContext;

/// The headshot chain: its count, its time left, and the banner that announces each larger damage bonus.
class ComboDisplay final {
public:
    ComboDisplay(UiContext& game, Node& panel);

    void open();
    /// The HUD's half-second tick, which spaces the headshot sounds.
    void tick() { ++playebttime; }
    /// `bonus` is in percent, and `remaining` falls from 100 to 0.
    void setCombo(int count, int bonus, int remaining);

private:
    void announce(int count, int bonus);
    /// Plays a sound, unless the last one is too recent.
    void PlayMusicTime(const std::string& path);
    /// Runs the banner, after which the bonus stays under the count.
    void ComrunAction(int count, const std::string& bonusText);

    UiContext& game_;
    Node& counter_;
    Node& banner_;
    Label& countLabel_;
    Label& bonusLabel_;
    LoadingBar& timeBar_;
    int ComboNum = 0;     ///< The count shown last.
    int playebttime = 0;  ///< The ticks since the last headshot sound.
};

}  // namespace mg
