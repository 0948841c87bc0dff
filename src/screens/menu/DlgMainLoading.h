#pragma once

#include <deque>
#include <string>

#include "screens/Screen.h"

namespace mg {

class RadialProgress;

/// "mainloading", the first window of every launch. It takes the language from the device's country, builds the
/// heavy windows one a frame while its ring fills, and then opens the menu or, at the first launch, the intro.
class DlgMainLoading final : public Screen {
public:
    explicit DlgMainLoading(ScreenContext& context);

    void show() override;

private:
    void onCountry(const std::string& status, const std::string& country);
    void setLanguage(const std::string& country);
    void showLogo();
    /// Starts the preload of the game's main windows.
    void loading();
    void loadingUi(std::deque<std::string> windowNames);
    void advance();
    /// Builds a window ahead of its first showing, if it has not been, and decodes its pictures. The start ends
    /// when it is one that the way on needs and it cannot be built.
    void prebuild(const std::string& name);
    /// The window that the loading screen gives way to.
    const char* firstWindow() const;
    /// Ends the start on an error, with nothing more built.
    void stop(const std::exception& exception);
    /// Decodes one of the pictures that stay for good, if it is the present percentage's turn.
    void keepNextPicture() const;
    /// Opens the first window, or ends the game when it or the menu cannot be built.
    void finish();

    RadialProgress& ring_;
    bool languageChosen_ = false;
    std::deque<std::string> unbuilt_;
    int percent_ = 0;
    int target_ = 0;  ///< The percentage at which the next window is built.
    int step_ = 0;
};

}  // namespace mg
