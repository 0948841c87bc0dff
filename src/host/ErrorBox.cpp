#include "host/ErrorBox.h"

#include <SDL.h>

namespace mg {

void showErrorBox(const std::string& sentence) {
    // It needs no part of SDL to have been started, and a failure, with no display, has nobody to tell.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Marrowgate", sentence.c_str(), nullptr);
}

}  // namespace mg
