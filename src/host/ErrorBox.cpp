#include "host/ErrorBox.h"

#include <SDL.h>

#include <sstream>
#include <vector>

namespace mg {

namespace {

constexpr std::size_t kLineWidth = 80;
// The box grows with its text and cannot be scrolled, so a longer reason would reach past the screen's edge.
constexpr std::size_t kMostLines = 30;

/// How much of a word too long for a line goes on the first: up to a slash in the line's second half, since most
/// such words are paths, else all that fits.
std::size_t firstPiece(std::string_view word, std::size_t width) {
    const std::size_t slash = word.substr(0, width).rfind('/');
    return slash != std::string_view::npos && slash >= width / 2 ? slash + 1 : width;
}

/// Adds a word to the last line, or to a new one when it does not fit. A word a little longer than a line keeps a
/// line of its own; a longer one is cut.
void addWord(std::vector<std::string>& lines, std::string_view word, std::size_t width) {
    if (!lines.back().empty() && lines.back().size() + 1 + word.size() > width) lines.emplace_back();
    if (!lines.back().empty()) lines.back() += ' ';
    while (word.size() > width + width / 4) {
        const std::size_t piece = firstPiece(word, width);
        lines.back() += word.substr(0, piece);
        word.remove_prefix(piece);
        lines.emplace_back();
    }
    lines.back() += word;
}

}  // namespace

void showErrorBox(const std::string& sentence) {
    // It needs no part of SDL to have been started, and a failure, with no display, has nobody to tell.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Marrowgate", wrapped(sentence, kLineWidth, kMostLines).c_str(),
                             nullptr);
}

std::string wrapped(const std::string& sentence, std::size_t width, std::size_t mostLines) {
    std::vector<std::string> lines;
    std::istringstream given(sentence);
    for (std::string line; std::getline(given, line);) {
        lines.emplace_back();
        std::istringstream words(line);
        for (std::string word; words >> word;) addWord(lines, word, width);
    }
    std::string text;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (index > 0) text += '\n';
        if (index + 1 == mostLines && lines.size() > mostLines) return text + "...";
        text += lines[index];
    }
    return text;
}

}  // namespace mg
