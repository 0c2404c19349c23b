// The controls of the main window with their design captions and places (twips); the start-up layout
// moves them to their places for the screen.
#pragma once
#include <vector>

#include "platform/qt/qt_controls.h"

const std::vector<Control_spec>& Main_window_controls();
