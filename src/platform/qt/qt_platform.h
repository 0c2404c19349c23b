// Starts the platform on screen, once, after the QApplication exists: the screen's twips factor, the font
// substitutions and the program's font, the system's decimal mark, the message boxes, the settings store, the
// file dialogs, the print jobs, the help window and the window service.
#pragma once
#include "platform/mouse_pointer.h"

void Start_qt_platform();
// The part of it that only sets how the windows look and measure (screen factor, fonts, decimal mark):
// window tests use it with the recording message service.
void Set_up_qt_appearance();
// The program's mouse pointer over every window on screen (the handler Start_qt_platform installs).
void Show_qt_mouse_pointer(Mouse_pointer pointer);
