// The window of the valid moment diagrams `Frm_Zolm_EC3_Mom_acc`: which moment-diagram shapes the lateral-
// torsional buckling check takes its C factors for, as sixteen small sketches with two explanatory texts on
// its picture `Pic_mom_acc`. Its control table, its layout from the main window's size, its handlers and the
// drawing, on its Form and any Picture, so the window on screen and the headless tests run the same code.
#pragma once
#include <string>

#include "platform/control_table.h"
#include "platform/form.h"
#include "platform/picture.h"

const Control_table& Valid_diagrams_controls();

// The diagram the next call of Draw_diagram_1x_2x or Draw_diagram_3x draws: "1.1" to "1.5", "2.1" to "2.5",
// "3.1" to "3.4", "cant_1" (diagram 1.6) or "cant_2" (diagram 2.6). Draw_valid_diagrams sets it.
extern std::string valid_diagram_label;

// Loading: the window half the main window's width and 0.8 of its height, the frame, the picture and OK
// placed as fractions of it, the picture's user scale 0..100 across and up.
void Valid_diagrams_form_load(Form& form);
// Activation: the page drawn (again over itself at each activation, the same).
void Valid_diagrams_form_activate();
// OK: hides and unloads the window.
void Valid_diagrams_Cmdok_Click();

// The page in the picture's user scale (0..100 both ways, y up): the window's caption and the first text in
// language_code (neither for another code), the diagrams in rows below the text's last line, two red lines
// between the families, the second text from y = 20 down at x = 68.
void Draw_valid_diagrams(Picture& picture);
// One parabolic diagram (families 1 and 2) with its axis from (x, y) to (x + width, y): end ticks, a chain
// of 24 blue segments hatched down to the axis, its label below. Single precision as the page has always
// been drawn.
void Draw_diagram_1x_2x(Picture& picture, float& x, float& y, float& width);
// One linear diagram (3.1 to 3.4, 1.6, 2.6): end ticks, the blue moment line, 24 hatch lines from the left
// end on, the label, and for 3.1 to 3.4 the marks "0", "or", and the sign beside the end that may be zero.
void Draw_diagram_3x(Picture& picture, float& x, float& y, float& width);

// Registers the table and the load handler.
void Register_valid_diagrams_window_table();
