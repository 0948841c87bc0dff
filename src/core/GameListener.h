// Dormant: the game builds and loads this, but nothing drives it (docs/architecture.md lists what is).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/TouchListener.h"

namespace mg {

class Log;

/// Listeners by main event and sub-event. The one event there is are the touches on the model layer.
class GameListener final {
public:
    /// A listener is known by its pointer, since functions cannot be compared.
    using Listener = std::shared_ptr<const std::function<void(TouchPhase, Vec2)>>;

    static constexpr const char* MAIN_EVENT_MODEL_LAYER = "MODEL_LAYER";
    static constexpr const char* SUB_EVENT_TOUCH = "TOUCH";

    explicit GameListener(Log& log) : log_(log) {}

    /// Adding a listener again changes nothing.
    void add_listener(const std::string& main, const std::string& sub, const Listener& fn);
    void remove_listener(const std::string& main, const std::string& sub, const Listener& fn);
    void on_event(const std::string& main, const std::string& sub, TouchPhase phase, Vec2 point) const;

private:
    Log& log_;
    std::map<std::pair<std::string, std::string>, std::vector<Listener>> m_listener_list;
};

}  // namespace mg
