// The pictures of the language buttons: the flag of the United Kingdom on `Cmd_eng`, the flag of Norway on
// `Cmd_nor`, drawn by our own code.
#pragma once

class Qt_window;

// Puts the flags on the two buttons of the main window, sized to the buttons.
void Show_language_flags(Qt_window& main_window);
