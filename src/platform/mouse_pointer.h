// The screen's mouse pointer: long operations show the hourglass, a pointer over a tip shows the upward
// arrow, and the end of every recalculation puts the normal pointer back. Headless, the pointer is only
// remembered; on screen the Qt side shows it over every window of the program.
#pragma once

enum class Mouse_pointer { normal, hourglass, up_arrow };

void Set_mouse_pointer(Mouse_pointer pointer);
Mouse_pointer Current_mouse_pointer();
// The screen's own handler (not owned); nullptr leaves the pointer remembered only.
void Set_mouse_pointer_handler(void (*show)(Mouse_pointer));
