// Dormant: the game builds and loads this, but nothing drives it (docs/architecture.md lists what is).
#include "core/GameListener.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace mg {

void GameListener::add_listener(const std::string& main, const std::string& sub, const Listener& fn) {
    auto& listeners = m_listener_list[{main, sub}];
    // Pointers are compared, not what they point to: the same function wrapped twice counts as two
    // listeners and is called twice.
    if (std::ranges::count(listeners, fn) > 0) return;
    listeners.push_back(fn);
    log_.debug("addListener " + main + " " + sub);
}

void GameListener::remove_listener(const std::string& main, const std::string& sub, const Listener& fn) {
    if (std::erase(m_listener_list[{main, sub}], fn) > 0) log_.debug("removeListener " + main + " " + sub);
}

void GameListener::on_event(const std::string& main, const std::string& sub, TouchPhase phase, Vec2 point) const {
    const auto found = m_listener_list.find({main, sub});
    if (found == m_listener_list.end()) return;
    // Walks a copy, so a listener may add or remove listeners during the call. One removed midway
    // is kept alive by the copy and still hears this event.
    for (const Listener& listener : std::vector(found->second)) (*listener)(phase, point);
}

}  // namespace mg
