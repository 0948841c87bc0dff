#pragma once

#include "data/List.h"
#include "data/Table.h"
#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace mg {

/// The window whose showing can start a tutorial step.
enum class TutorialWindow { Menu = 1001, Weapons, WeaponsAgain, Briefing, Loadout, Fight, Mercenary, Pause };

/// The name under which that window is registered.
std::string getWindosName(TutorialWindow window);

enum class TutorialTest {
    LastResult = 1,  ///< The last fight was won (0) or lost (1).
    PlayerLevel,
    Always,
    MagazineAtMost,
    SecondsAtLeast,
    AlwaysToo,  ///< The same as Always.
    Checkpoint,
};

struct TutorialCondition {
    TutorialTest code = TutorialTest::Always;
    int argument = 0;
};

/// What happens when a step's page opens.
enum class TutorialStart { Nothing = 0, Pause, PauseWithPicture };

/// What happens when a step's last area has been passed. Watching is the half-second check for a fight's next step.
enum class TutorialEnd { Nothing = 0, ResumeAndWatch, Resume, HidePauseResumeAndWatch };

/// When a tutorial step starts, and what it does to the fight. Step n shows page n.
struct NewHandStepConfig {
    int id = 0;
    TutorialWindow windows = TutorialWindow::Menu;
    std::vector<TutorialCondition> Conditions{};  ///< All must hold; tested in order.
    TutorialStart callStar = TutorialStart::Nothing;
    TutorialEnd callEnd = TutorialEnd::Nothing;
    int newHandId = id;  ///< The page shown.
};

/// The edge of an area at which the pointing hand stands.
enum class HandSide { Left = 1, Right, Top, Bottom };

/// What is lit of an area: all of it; the disc within it, round a round control; or that disc and the area's lower
/// right corner, where such a control shows a count.
enum class HoleShape { Box, Disc, DiscAndCount };

/// A page's text box: the soldier who speaks beside the text, or, where the screen leaves no room for a box wider
/// than the layout's, the text alone across the same box.
enum class TextBox { Soldier, Plain };

/// What a tutorial step shows: areas of the screen, highlighted one after another.
struct NewHandConfig {
    int id = 0;
    List<Rect> area{};
    List<HandSide> arrow{};   ///< By area.
    List<HoleShape> shape{};  ///< By area.
    List<Vec2> frame{};       ///< By area, the top left corner of its text box. A last area without text has none.
    List<TextBox> textBox{};  ///< By area.
    int Languageinfo = 0;
    List<std::string> info{};  ///< By area; an empty text shows no box.
};

Table<NewHandStepConfig> makeNewHandStepConfigs();
Table<NewHandConfig> makeNewHandConfigs();

}  // namespace mg
