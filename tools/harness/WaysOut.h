#pragma once

namespace mg {

/// A button that leaves a window. Of a window's buttons, the first that shows is the one to take.
struct WayOut {
    const char* window;
    const char* button;
};

/// Out of the windows that come up unasked.
inline constexpr WayOut kPopUps[] = {{"CSJPrompt", "Button2"},
                                     {"CWQPrompt", "Button_Clear"},
                                     {"CSCPrompt", "Button_Clear"},
                                     {"CDLPrompt", "Button_75"},
                                     {"firstAmin", "Image_21"}};

/// Out of all others, towards the menu.
inline constexpr WayOut kWaysBack[] = {{"CSettlement", "Button_01"},
                                       {"CWq", "EquipPanel/Close"},
                                       {"CWq", "Back"},
                                       {"Lottery", "Back"},
                                       {"Mercenary", "Button_Clear"},
                                       {"CJAchievement", "Button_Clear"},
                                       {"CRW", "Button_Clear"},
                                       {"CGetready", "Button_Clear"},
                                       {"CTask", "Back"},
                                       {"mFree", "Button_Clear"},
                                       {"CShop", "Back"},
                                       {"CPause", "Button_01"},
                                       {"CGame", "Button_pause"},
                                       {"mPlayBuy", "Close"},
                                       {"mbad", "bad_Button_Clear"},
                                       {"Game", "Leave"},
                                       {"mainUI", "Back"},
                                       {"Menu", "CloseDrawer"}};

}  // namespace mg
