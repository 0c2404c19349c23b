// The control table of the main window `frm_Zolm_EC3_Main`: its menus and its controls with their design
// captions and places (twips); the start-up layout moves the controls to their places for the screen.
#pragma once
#include "platform/control_table.h"

const Control_table& Main_window_controls();
