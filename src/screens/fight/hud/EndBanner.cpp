#include "screens/fight/hud/EndBanner.h"

#include "data/text/Strings.h"
#include "engine/actions/Actions.h"
#include "engine/base/NumberText.h"
#include "engine/text/Label.h"

namespace mg {
namespace {

constexpr int kWinText = 1702;
constexpr int kLossText = 1707;
constexpr double kLetterSeconds = 0.5;
constexpr double kLetterStartScale = 10;
constexpr double kLetterGap = 14;
constexpr int kOverControls = 1;

}  // namespace

EndBanner::EndBanner(const Strings& strings, Node& panel) : strings_(strings), band_(panel.get("Panel_Table")) {
    for (std::size_t index = 0; index < letters_.size(); ++index) {
        letters_[index] = &band_.get<Label>("BitmapLabel" + numberText(index + 1));
    }
    band_.setZOrder(kOverControls);
    band_.addTouchListener({.began = [this](const Touch&) { return band_.isVisible(); }, .swallows = true});
}

void EndBanner::spell(EndLetters kind, std::function<void()> done) {
    typeset(kind);
    band_.setVisible(true);
    band_.setOpacity(0);
    band_.runAction(act::fadeIn(0.2));

    double landed = 0;
    for (Label* letter : letters_) {
        letter->setOpacity(0);
        letter->setScale(kLetterStartScale);
        letter->runAction(act::sequence(
            act::delay(landed),
            act::spawn(act::scaleTo(kLetterSeconds, 1, ease::exponentialOut), act::fadeIn(kLetterSeconds / 3))));
        landed += kLetterSeconds;
    }
    band_.after(landed, std::move(done));
}

void EndBanner::hide() {
    band_.setVisible(false);
}

void EndBanner::typeset(EndLetters kind) {
    const bool won = kind == EndLetters::Win;
    // English in every language, so that a letter is a byte.
    const std::string& word = strings_.text(won ? kWinText : kLossText, ENGLISH_);
    double width = -kLetterGap;
    for (std::size_t index = 0; index < letters_.size(); ++index) {
        letters_[index]->setFont(won ? "CUI/game/Font/wr_55.fnt" : "CUI/game/Font/wy_60.fnt");
        letters_[index]->setText(index < word.size() ? word.substr(index, 1) : "");
        width += letters_[index]->contentSize().width + kLetterGap;
    }
    double left = (band_.contentSize().width - width) / 2;
    for (Label* letter : letters_) {
        letter->setX(left + letter->contentSize().width / 2);
        left += letter->contentSize().width + kLetterGap;
    }
}

}  // namespace mg
