// The Tab key's way through the main window: every control that takes input or runs a command, in the
// window's reading order (the beam-input column top to bottom, then the steel data, then the results),
// within a frame top to bottom and left to right. Hidden and disabled controls are passed over, and a
// group of option buttons is one stop, its set option.
#pragma once
#include <string>
#include <vector>

// The controls in Tab order, every one the window can show; which of them are stops at a moment depends
// on what is visible and enabled then.
const std::vector<std::string>& Main_window_tab_order();

// Gives the controls of the order their tab indexes, 0 upwards, and takes every other control of the
// window out of the Tab key's way. Run once by the start-up layout.
void Set_main_window_tab_order();
