/*
 * Checks that auditLabels passes a clean scene and then names the one thing spoilt in it. Each
 * case builds a plate, a label on it and a second label apart from both, and pairs a change to the
 * label with the text expected in its single fault.
 */
#include "game/languages/LabelAudit.h"

#include <functional>

#include "engine/Engine.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "support/GameTest.h"

namespace mg {
namespace {

using LabelAuditTest = GameTest;

TEST_F(LabelAuditTest, FindsEachKindOfFault) {
    const std::vector<std::pair<std::string, std::function<void(Label&)>>> cases{
        {"lacks a character", [](Label& label) { label.setText("\U0010FFFD"); }},
        {"is of size",
         [](Label& label) {
             // So narrow a box shrinks the letters below the least size, which is tested before
             // the shrunken share and so is the fault named.
             label.setBox({20, 0}, false);
         }},
        {"is squeezed", [](Label& label) { label.setScaleX(0.6); }},
        {"shrinks to 7",
         [](Label& label) {
             label.setBox({0.75 * label.contentSize().width, 0}, false);
         }},
        {"leaves the screen", [](Label& label) { label.setY(kScreen.height); }},
        {"leaves its plate", [](Label& label) { label.setX(label.position().x + 110); }},
        {"runs into other", [](Label& label) { label.setY(400); }},
    };
    launch();
    for (const auto& [fault, spoil] : cases) {
        Node& scene = game().engine().scene();
        auto& plate = scene.add<Button>("CUI/game/Kit/amberButton.png");
        auto& label = scene.add<Label>("Reload");
        auto& other = scene.add<Label>("Fire");
        plate.setSize({240, 76});
        plate.setPosition({300, 300});
        label.setPosition({300, 300});
        other.setPosition({300, 405});
        // Drawing order matters: the audit looks for a label's plate only among the widgets listed
        // before it.
        const std::vector<ShownWidget> window{{"", "plate", &plate}, {"", "label", &label}, {"", "other", &other}};
        EXPECT_THAT(auditLabels(window), testing::IsEmpty());
        spoil(label);
        EXPECT_THAT(auditLabels(window), testing::ElementsAre(testing::HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace mg
