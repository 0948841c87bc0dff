// Dormant: the game builds and loads this, but nothing drives it (docs/architecture.md lists what is).
#pragma once

#include <optional>
#include <string>

#include "engine/base/Color.h"
#include "engine/platform/Store.h"

namespace mg {

/// The older settings: a few stored flags, which read false while unset, one number and three colours. Only the
/// older widgets read them; the player's own settings are in the profile.
class GameManager final {
public:
    explicit GameManager(Store& store) : store_(store) {}

    void init() { UINum.reset(); }
    void setUInum(int number) { UINum = number; }
    std::optional<int> getUInum() const { return UINum; }

    bool getflage() const { return flag("bool"); }
    void setflag(bool on) { store_.write("bool", on); }
    bool getOpenGameFirst() const { return flag("GameFirst"); }
    void setOpenGameFirst(bool on) { store_.write("GameFirst", on); }
    bool getBgSongState() const { return flag("BgSong"); }
    void setBgSongState(bool on) { store_.write("BgSong", on); }
    bool getEffSongState() const { return flag("EffSong"); }
    void setEffSongState(bool on) { store_.write("EffSong", on); }
    bool getOpened() const { return flag("isOpened"); }
    void setOpened() { store_.write("isOpened", true); }

    static Color getFontColor() { return kBlack; }
    static Color getFontColor2() { return {2, 90, 108}; }
    static Color getGray() { return {128, 128, 128}; }

private:
    bool flag(const std::string& key) const { return store_.read(key) == Store::Value(true); }

    Store& store_;
    std::optional<int> UINum;
};

}  // namespace mg
