// How windows on screen are shown: the modality each kind of show gives a window, the window it is modal to,
// and the wait of a modal show for the end of the command that hides the window.
#pragma once
#include "platform/form.h"

class QWidget;
class Qt_window;

// The main window while it is loaded and on the screen, else nullptr.
QWidget* Main_window_on_screen();

// Shows the window, raised and activated, and returns at once:
// - modeless: without modality; while an application-modal window is open, application-modal itself, so
//   that it takes the input above that window (which gets it back when this one is hidden). Shown again
//   while a modal show of it still waits, it stays as that show made it.
// - modal: application-modal.
// - modal_to_main: modal to the main window alone; application-modal where the main window is not on the
//   screen (or is the window itself).
void Show_on_screen(Qt_window& window, Show_kind kind);

// Returns when the window is hidden and the command that hid it has ended (a hide and a show inside one
// handler go on waiting), or when the window is destroyed.
void Wait_until_hidden(Qt_window& window);

// The window the user's keys go to next: the window last shown (by Show_on_screen) while the window system
// has not yet made it active, else the active window. A message box that a command shows right after
// showing a window belongs to that window and gives it the keys when it closes.
QWidget* Window_taking_the_keys();
