#pragma once

#include <any>
#include <exception>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ui/Dlgbase.h"

namespace mg {

/// The window registry. It makes a window when it is first needed and keeps it for the run; windows reach each
/// other only through it, by name. A bad name is logged and otherwise ignored.
class GameUIManager final {
public:
    using Factory = std::function<std::unique_ptr<Dlgbase>()>;
    using WindowTable = std::map<std::string, Factory>;
    /// What becomes of the error that kept a window from being built.
    using OnFailure = std::function<void(const std::exception&)>;

    explicit GameUIManager(Engine& engine) : engine_(engine) {}

    /// Takes the table of windows; a second call changes nothing.
    void init(WindowTable table);
    /// Enters one more window, or replaces the maker of one that has not been made yet.
    void registerWindow(const std::string& name, Factory factory) { classes_[name] = std::move(factory); }

    /// Runs after every show by name. The tutorial listens here.
    std::function<void(const std::string& name)> afterShow;

    /// Gives the new window; null when the name is unknown or the window exists already. Throws when it cannot be
    /// built.
    Dlgbase* create_window(const std::string& name);
    /// Makes the window unless it has been made, and answers whether it is there now. One that cannot be built is
    /// reported to the error hook, or handed to `onFailure` when there is one, and answered false; a later call
    /// tries again.
    bool buildWindow(const std::string& name, const OnFailure& onFailure = {});
    /// Ends the window for good: its name makes no other.
    bool destroy_window(const std::string& name);

    void show_window(const std::string& name, const OnFailure& onFailure = {});
    /// Shows the window with a record, which it finds in its `data`.
    void setshow_window(const std::string& name, std::any data);
    /// The window leaves the visible set and stops taking touches at once. Only one with a closing animation
    /// runs the call-back.
    void hide_window(const std::string& name, Dlgbase::Callback callback = {});
    /// Builds the next window before the current ones leave, so that the player stays where they are when it
    /// cannot be built.
    void switchWindow(std::initializer_list<std::string> leaving, const std::string& next);
    /// Hides every visible window, then runs the call-back.
    bool hide_show_window(const Dlgbase::Callback& callback = {});

    /// The window if it has been made, else null. A name that is not in the table is reported as an error.
    Dlgbase* find_window(const std::string& name) const;
    template <typename Window>
    Window* find_window(const std::string& name) const {
        return dynamic_cast<Window*>(find_window(name));
    }
    Dlgbase* find_visible_window(const std::string& name) const {
        return get_win_status(name) ? find_window(name) : nullptr;
    }
    /// Whether the name is in the visible set. A name that is not in the table is reported as an error.
    bool get_win_status(const std::string& name) const;
    /// The visible set, bottom first. It is a copy, so the caller may hide windows while walking it.
    std::vector<std::string> get_all_inshow() const { return visible_; }

    /// Whether the table has a window of that name, or one of that name has been made or ended.
    bool isKnown(const std::string& name) const;

    /// Tells every window that has been made that the program is about to end.
    void notifyQuit();

private:
    void present(const std::string& name, const char* firstUseReport, const std::function<void(Dlgbase&)>& show,
                 const OnFailure& onFailure = {});
    void reportMissing(const char* operation, const std::string& name) const;
    void reportUnknown(const std::string& name) const;

    Engine& engine_;
    bool initialised_ = false;
    WindowTable classes_;
    std::map<std::string, std::shared_ptr<Dlgbase>> windows_;
    std::vector<std::string> visible_;
    std::set<std::string> retired_;  ///< The names of the windows that have been ended for good.
};

}  // namespace mg
