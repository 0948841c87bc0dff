#include "ui/GameUIManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"

namespace mg {

void GameUIManager::init(WindowTable table) {
    if (std::exchange(initialised_, true)) return engine_.log().debug("UI manager has been initialized!");
    classes_.merge(table);
}

Dlgbase* GameUIManager::create_window(const std::string& name) {
    const auto factory = classes_.find(name);
    if (factory == classes_.end()) {
        reportMissing("CREATE", name);
        return nullptr;
    }
    if (windows_.contains(name)) return nullptr;
    std::shared_ptr<Dlgbase> window = factory->second();
    if (window->view) window->view->setName(name);
    return (windows_[name] = std::move(window)).get();
}

bool GameUIManager::buildWindow(const std::string& name, const OnFailure& onFailure) {
    if (windows_.contains(name)) return true;
    try {
        return create_window(name) != nullptr;
    } catch (const std::exception& exception) {
        if (onFailure) {
            onFailure(exception);
        } else {
            engine_.log().report(exception);
        }
        return false;
    }
}

bool GameUIManager::destroy_window(const std::string& name) {
    const auto entry = windows_.extract(name);
    if (entry.empty()) {
        reportMissing("DESTROY", name);
        return false;
    }
    entry.mapped()->distroy();
    engine_.releaseLater(entry.mapped());
    classes_.erase(name);
    retired_.insert(name);
    std::erase(visible_, name);
    return true;
}

void GameUIManager::show_window(const std::string& name, const OnFailure& onFailure) {
    present(
        name, "SHOW", [](Dlgbase& window) { window.show(); }, onFailure);
}

void GameUIManager::setshow_window(const std::string& name, std::any data) {
    present(name, "SET_SHOW", [&data](Dlgbase& window) { window.setshow(std::move(data)); });
}

void GameUIManager::present(const std::string& name, const char* firstUseReport,
                            const std::function<void(Dlgbase&)>& show, const OnFailure& onFailure) {
    if (!windows_.contains(name)) reportMissing(firstUseReport, name);
    if (!buildWindow(name, onFailure)) return;
    Dlgbase* window = find_window(name);
    if (!get_win_status(name)) {
        visible_.push_back(name);
        // A finger that still rests on a button must not work it from beneath the new window.
        engine_.touches().cancelAll();
    }
    show(*window);
    if (afterShow) afterShow(name);
}

void GameUIManager::hide_window(const std::string& name, Dlgbase::Callback callback) {
    Dlgbase* window = find_window(name);
    if (window == nullptr) return reportMissing("HIDE", name);
    std::erase(visible_, name);
    window->beginClosing();
    window->onhide(std::move(callback));
}

void GameUIManager::switchWindow(std::initializer_list<std::string> leaving, const std::string& next) {
    if (!buildWindow(next)) return;
    for (const std::string& name : leaving) hide_window(name);
    show_window(next);
}

bool GameUIManager::hide_show_window(const Dlgbase::Callback& callback) {
    for (const std::string& name : get_all_inshow()) hide_window(name);
    if (callback) callback();
    return true;
}

Dlgbase* GameUIManager::find_window(const std::string& name) const {
    const auto found = windows_.find(name);
    if (found != windows_.end()) return found->second.get();
    reportUnknown(name);
    return nullptr;
}

bool GameUIManager::get_win_status(const std::string& name) const {
    reportUnknown(name);
    return std::ranges::count(visible_, name) > 0;
}

bool GameUIManager::isKnown(const std::string& name) const {
    return classes_.contains(name) || windows_.contains(name) || retired_.contains(name);
}

void GameUIManager::reportUnknown(const std::string& name) const {
    if (!isKnown(name)) engine_.log().error("No window is called \"" + name + "\"");
}

void GameUIManager::notifyQuit() {
    for (const auto& entry : std::map(windows_)) engine_.log().guard([&entry] { entry.second->onQuit(); });
}

void GameUIManager::reportMissing(const char* operation, const std::string& name) const {
    engine_.log().debug(std::string("没有初始化 ") + operation + "：" + name);
}

}  // namespace mg
