#pragma once

namespace mg {

/// Two sound switches for the fight, which plays its sounds through AudioManager instead.
struct GameSound final {
    void Initer() { bplay = bSound = true; }
    void setbplay(bool on) { bSound = on; }
    /// Plays nothing.
    void BgSound() const {}

    bool bplay = false;
    bool bSound = false;
};

}  // namespace mg
