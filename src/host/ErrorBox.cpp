#include "host/ErrorBox.h"

#include <SDL.h>

#include <sstream>

namespace mg {

namespace {

constexpr std::size_t kLineWidth = 80;

}  // namespace

void showErrorBox(const std::string& sentence) {
    // It needs no part of SDL to have been started, and a failure, with no display, has nobody to tell.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Marrowgate", wrapped(sentence, kLineWidth).c_str(), nullptr);
}

std::string wrapped(const std::string& sentence, std::size_t width) {
    std::string text;
    std::istringstream lines(sentence);
    for (std::string line; std::getline(lines, line);) {
        if (!text.empty()) text += '\n';
        std::size_t lineStart = text.size();
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            if (text.size() > lineStart && text.size() - lineStart + 1 + word.size() > width) {
                text += '\n';
                lineStart = text.size();
            } else if (text.size() > lineStart) {
                text += ' ';
            }
            text += word;
        }
    }
    return text;
}

}  // namespace mg
