/*
 * Builds the closing word from single-letter labels and stamps them on the band in turn. For each
 * word, spell first has typeset provide and place the labels, then gives each letter a later start
 * than the one before, and finally sets the callback for the time when the last has landed. The
 * labels stay between fights and are reused, with their number fitted to the word.
 */
#include "screens/fight/hud/EndBanner.h"

#include <algorithm>
#include <memory>
#include <span>

#include "battle/FightAssets.h"
#include "data/text/Strings.h"
#include "engine/actions/Actions.h"
#include "engine/base/NumberText.h"
#include "engine/text/Label.h"

namespace mg {
namespace {

constexpr int kWinText = 1702;
constexpr int kLossText = 1707;
constexpr int kLayoutLetters = 4;
constexpr double kSpellSeconds = 2;
constexpr double kLetterStartScale = 10;
constexpr double kLetterGap = 14;
constexpr int kOverControls = 1;

/// The characters of a UTF-8 text, each as a text of its own.
std::vector<std::string> charactersOf(const std::string& text) {
    std::vector<std::string> characters;
    for (const char byte : text) {
        // In UTF-8 a byte of the form 10xxxxxx continues a character. For the bytes C3 A9, C3
        // opens a new text and A9 joins it. The check for an empty list keeps back() valid should
        // the text begin with such a byte.
        const bool continues = (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
        if (!continues || characters.empty()) characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

}  // namespace

EndBanner::EndBanner(const Strings& strings, Node& panel) : strings_(strings), band_(panel.get("Panel_Table")) {
    for (int index = 1; index <= kLayoutLetters; ++index)
        letters_.push_back(&band_.get<Label>("BitmapLabel" + numberText(index)));
    band_.setZOrder(kOverControls);
    // The listener claims a touch only while the band is visible, so a hidden band leaves the
    // controls beneath it usable.
    band_.addTouchListener({.began = [this](const Touch&) { return band_.isVisible(); }, .swallows = true});
}

void EndBanner::spell(EndLetters kind, std::function<void()> done) {
    const std::size_t count = typeset(kind);
    band_.setVisible(true);
    band_.setOpacity(0);
    band_.runAction(act::fadeIn(0.2));

    // Four letters land half a second apart; a longer word lands faster, so that every word takes as long.
    const double letterSeconds = kSpellSeconds / static_cast<double>(std::max<std::size_t>(count, 1));
    double landed = 0;
    for (Label* letter : std::span(letters_).first(count)) {
        letter->setOpacity(0);
        letter->setScale(kLetterStartScale);
        letter->runAction(act::sequence(
            act::delay(landed),
            act::spawn(act::scaleTo(letterSeconds, 1, ease::exponentialOut), act::fadeIn(letterSeconds / 3))));
        landed += letterSeconds;
    }
    band_.after(landed, std::move(done));
}

void EndBanner::hide() {
    band_.setVisible(false);
}

std::size_t EndBanner::typeset(EndLetters kind) {
    const bool won = kind == EndLetters::Win;
    const std::vector<std::string> word = charactersOf(strings_.text(won ? kWinText : kLossText));
    setLetterCount(word.size());
    // The span is taken only after the count has been set, since adding labels can move the
    // vector's storage.
    const auto shown = std::span(letters_).first(word.size());
    // Each letter adds its width and one gap, so starting one gap below zero leaves gaps only
    // between letters: three letters of 50 give 178.
    double width = -kLetterGap;
    for (std::size_t index = 0; index < word.size(); ++index) {
        shown[index]->setFont(won ? kWinBannerFont : kLossBannerFont);
        shown[index]->setText(word[index]);
        width += shown[index]->contentSize().width + kLetterGap;
    }
    double left = (band_.contentSize().width - width) / 2;
    for (Label* letter : shown) {
        letter->setX(left + letter->contentSize().width / 2);
        left += letter->contentSize().width + kLetterGap;
    }
    return word.size();
}

void EndBanner::setLetterCount(std::size_t count) {
    while (letters_.size() < count) {
        // The band keeps the clone alive; letters_ holds plain pointers, which is why a removed
        // label is also dropped from the list below.
        const auto letter = std::static_pointer_cast<Label>(letters_.front()->clone());
        band_.addChild(letter);
        letters_.push_back(letter.get());
    }
    while (letters_.size() > std::max<std::size_t>(count, kLayoutLetters)) {
        letters_.back()->removeFromParent();
        letters_.pop_back();
    }
    // After a word of six letters, one of three removes two labels, back to the layout's four, and
    // blanks the fourth.
    for (std::size_t index = count; index < letters_.size(); ++index) letters_[index]->setText("");
}

}  // namespace mg
