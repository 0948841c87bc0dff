#pragma once

#include <functional>
#include <memory>

namespace mg {

class Engine;
class Node;

/// The device's keys, by their codes.
enum class Key { Back = 6, Menu = 15 };

/// The one layer through which the back and menu keys reach the game. A window that wants them moves the layer
/// under its view; the keys then act only while that view is on screen and takes touches.
class KeypadMainLayer final {
public:
    using Handler = std::function<void()>;

    explicit KeypadMainLayer(Engine& engine);

    /// Moves the layer under `parent`. A handler left out only logs its key.
    void addKeypadMainLayer(Node& parent, Handler back = {}, Handler menu = {});
    Node& getKeypadLayer() const { return *KeypadLayer; }
    void setBackClickFun(Handler handler) { backClickFun = std::move(handler); }
    void setMenuClickFun(Handler handler) { menuClickFun = std::move(handler); }
    void BackClickFun() const { run(backClickFun); }
    void MenuClickFun() const { run(menuClickFun); }

    void onKeyReleased(Key key) const;

private:
    Handler logging(const char* line) const;
    void run(const Handler& handler) const;

    Engine& engine_;
    std::shared_ptr<Node> KeypadLayer;
    Handler backClickFun = logging("BACK clicked!");
    Handler menuClickFun = logging("MENU clicked!");
};

}  // namespace mg
