// The Setup dialog's pictures: the glasses of its two picture buttons, which open a window that explains
// (the section dialogs' explanation buttons show the same glasses), and the example of user-defined load
// factors in the example window. Both are drawn by our own routines and registered by name.
#pragma once
#include "platform/picture.h"

constexpr const char* glasses_picture_name = "glasses";
constexpr const char* user_factor_example_picture_name = "user_factor_example";

// 450 x 450 twips (30 x 30 pixels): a pair of glasses with red lenses on grey.
void Draw_glasses(Picture& p);
// 5130 x 2475 twips (342 x 165 pixels): the ultimate-limit-state load factors of the offshore standard
// DNV-OS-C101 for its two combinations, a) G 1.3, Q 1.3, E 0.7, D 1.0 and b) G 1.0, Q 1.0, E 1.3, D 1.0, in a
// table, with the legend of the four load categories under it.
void Draw_user_factor_example(Picture& p);

// Registers both by name; again, it registers nothing new.
void Register_annex_pictures();
