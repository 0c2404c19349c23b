// A group of registered pictures for the tests: "pic_test", designed 1500 x 1500 twips, sets its own scale
// (0, 0, 100, 100) and draws a box from (0, 0) to (100, 100), filled dark red; "pic_test_label" clears, then
// prints "Ab" in Arial 8 with a line 2 pixels wide below it, to show the scaling of fonts and widths.
#pragma once
#include "platform/picture.h"

constexpr double test_picture_design_twips = 1500;

// Registers the group; calling it again registers nothing new.
void Register_test_pictures();
// Another routine, for registering under a name that "pic_test" holds.
void Draw_another_test_picture(Picture& picture);
