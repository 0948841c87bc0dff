#include "data/config/Tutorial.h"

#include <optional>

#include "core/WindowNames.h"

namespace mg {

namespace {

struct Highlight {
    Rect area;
    HandSide hand;
    std::optional<Vec2> textCorner{};
    HoleShape shape = HoleShape::Box;
    TextBox textBox = TextBox::Soldier;
};

NewHandConfig page(int id, int text, std::initializer_list<Highlight> highlights) {
    NewHandConfig config{.id = id, .Languageinfo = text};
    for (const Highlight& highlight : highlights) {
        config.area.push_back(highlight.area);
        config.arrow.push_back(highlight.hand);
        config.shape.push_back(highlight.shape);
        config.textBox.push_back(highlight.textBox);
        if (highlight.textCorner) config.frame.push_back(*highlight.textCorner);
    }
    return config;
}

}  // namespace

std::string getWindosName(TutorialWindow window) {
    switch (window) {
        case TutorialWindow::Menu: return window_name::kMenu;
        case TutorialWindow::Weapons:
        case TutorialWindow::WeaponsAgain: return window_name::kWeapons;
        case TutorialWindow::Briefing: return window_name::kBriefing;
        case TutorialWindow::Loadout: return window_name::kLoadout;
        case TutorialWindow::Fight: return window_name::kHud;
        case TutorialWindow::Mercenary: return window_name::kMercenaries;
        case TutorialWindow::Pause: return window_name::kPause;
    }
    return {};
}

Table<NewHandStepConfig> makeNewHandStepConfigs() {
    using enum TutorialWindow;
    using enum TutorialTest;
    // clang-format off
    return {
        {1, Menu, {{AlwaysToo}, {Always}}},
        {2, Weapons, {{AlwaysToo}, {Always}}},
        {3, Menu, {{Always}}},
        {4, Briefing, {{Always}}},
        {5, Loadout, {{Always}}, TutorialStart::Nothing, TutorialEnd::ResumeAndWatch},
        {6, Fight, {{Always}, {SecondsAtLeast, 2}}, TutorialStart::PauseWithPicture, TutorialEnd::ResumeAndWatch},
        {7, Fight, {{Always}, {MagazineAtMost, 10}}, TutorialStart::Pause},
        {8, Pause, {{Always}}, TutorialStart::Nothing, TutorialEnd::HidePauseResumeAndWatch},
        {9, Fight, {{Always}, {SecondsAtLeast, 15}}, TutorialStart::Pause, TutorialEnd::Resume},
        {10, Fight, {{Always}}},
        {11, Menu, {{LastResult, 0}, {Always}, {Checkpoint, 2}}},
        {12, Weapons, {{Always}}},
        {13, Menu, {{LastResult, 0}, {Always}, {Checkpoint, 4}}},
        {14, Weapons, {{Always}, {Checkpoint, 4}}},
        {15, Menu, {{LastResult, 0}, {Always}, {Checkpoint, 7}}},
        {16, Menu, {{LastResult, 0}, {Always}, {Checkpoint, 8}}},
        {17, Menu, {{LastResult, 0}, {Always}, {Checkpoint, 12}}},
        {18, Menu, {{LastResult, 0}, {Always}, {Checkpoint, 15}}},
        {19, Menu, {{LastResult, 1}, {Always}, {Checkpoint, 20}}},
        {20, Menu, {{PlayerLevel, 5}, {Always}}},
        {21, Mercenary, {{PlayerLevel, 5}, {Always}}},
        {22, Loadout, {{PlayerLevel, 6}, {Always}}},
    };
    // clang-format on
}

Table<NewHandConfig> makeNewHandConfigs() {
    using enum HandSide;
    using enum HoleShape;
    using enum TextBox;
    // Round controls are lit as discs, not as squares that show what lies beside them. Text boxes are moved from
    // where they would hide what they speak of (the first gun's name and picture on the bench, the orders, the
    // loaded gun, the mercenary, the armour), what the player needs beside it (the briefing's rewards, the second
    // gun slot, the pause window's buttons, the rounds and description of the gun on the bench, the mercenaries'
    // portraits and the other button under the card), the buttons of the fight, or the hand; and the hand of the
    // armour points from the left, since from above it would hide the armour. The loadout has room for the armour's
    // text over no control only between the gold and the shop, over the level, where it stands without the soldier.
    // clang-format off
    return {
        page(1, 101, {{{35, 45, 130, 130}, Right, Vec2{290, 230}}}),
        page(2, 102, {{{20, 385, 307, 135}, Right, Vec2{350, 262}},
                      {{757, 15, 343, 99}, Left, Vec2{300, 220}},
                      {{765, 160, 335, 112}, Left, Vec2{300, 260}},
                      {{760, 83, 348, 80}, Left, Vec2{345, 290}},
                      {{320, 134, 172, 75}, Left, Vec2{600, 240}},
                      {{5, 542, 130, 100}, Right}}),
        page(3, 103, {{{815, 349, 100, 100}, Right, Vec2{500, 280}, Disc}}),
        page(4, 104, {{{690, 85, 190, 90}, Right, Vec2{142, 498}}}),
        page(5, 105, {{{755, 2, 355, 95}, Left, Vec2{740, 223}}}),
        page(6, 106, {{{5, 5, 380, 380}, Right, Vec2{420, 280}},
                      {{891, 75, 160, 160}, Left, Vec2{230, 280}, Disc}}),
        page(7, 107, {{{870, 470, 261, 164}, Bottom, Vec2{600, 440}},
                      {{1037, 227, 80, 80}, Left, Vec2{500, 290}, Disc},
                      {{5, 550, 85, 85}, Bottom, Vec2{130, 520}, Disc}}),
        page(8, 126, {{{300, 225, 490, 80}, Right, Vec2{766, 636}}}),
        page(9, 108, {{{715, 65, 80, 80}, Top, Vec2{230, 280}, DiscAndCount}}),
        page(10, 109, {{{612, 67, 80, 80}, Top, Vec2{100, 220}, DiscAndCount}}),
        page(11, 110, {{{35, 45, 130, 130}, Left, Vec2{290, 230}}}),
        page(12, 111, {{{750, 160, 365, 112}, Left, Vec2{300, 260}}}),
        page(13, 112, {{{35, 45, 130, 130}, Left, Vec2{290, 230}}}),
        page(14, 113, {{{21, 261, 300, 123}, Left, Vec2{560, 526}},
                       {{757, 5, 343, 109}, Left, Vec2{300, 220}},
                       {{759, 83, 358, 80}, Left, Vec2{345, 290}}}),
        page(15, 114, {{{968, 398, 130, 130}, Left, Vec2{220, 560}}}),
        page(16, 115, {{{35, 45, 130, 130}, Left, Vec2{290, 230}}}),
        page(17, 116, {{{35, 45, 130, 130}, Left, Vec2{290, 230}}}),
        page(18, 117, {{{35, 45, 130, 130}, Left, Vec2{290, 230}}}),
        page(19, 118, {{{35, 45, 130, 130}, Left, Vec2{290, 230}}}),
        page(20, 119, {{{25, 222, 130, 130}, Right, Vec2{290, 350}}}),
        page(21, 120, {{{90, 2, 340, 95}, Top, Vec2{712, 170}},
                       {{690, 2, 340, 95}, Top, Vec2{4, 226}}}),
        page(22, 121, {{{735, 120, 181, 80}, Left, Vec2{544, 640}, Box, Plain}}),
    };
    // clang-format on
}

}  // namespace mg
