/*
 * Asks SDL for the program's folder, the save folder and the preferred language, and copies each
 * answer into a string before Owned frees SDL's memory.
 */
#include "host/DesktopPlaces.h"

#include <SDL.h>

#include "engine/base/Error.h"
#include "engine/base/Owned.h"

namespace mg {

std::string programFolder() {
    const Owned<char, SDL_free> path(SDL_GetBasePath());
    // SDL answers null where it cannot tell; the working directory then stands in.
    return path != nullptr ? path.get() : "./";
}

std::string userDataFolder() {
    const Owned<char, SDL_free> path(SDL_GetPrefPath("", "marrowgate"));
    if (path == nullptr) throw Error(std::string("cannot make the save folder (try --save-dir): ") + SDL_GetError());
    std::string folder = path.get();
    folder.pop_back();  // Its closing slash.
    return folder;
}

std::string systemLocale() {
    const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    // SDL ends the list with an entry whose language is null, so a null first one means an empty
    // list.
    if (locales == nullptr || locales->language == nullptr) return {};
    return locales->language + (locales->country != nullptr ? std::string("_") + locales->country : std::string());
}

}  // namespace mg
