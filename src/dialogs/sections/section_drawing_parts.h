// What every section dialog's drawing is made of: a white card with a thin black border, the section filled
// in blue, the axes y (pointing left) and z (pointing down) through the centroid, dimension lines with the
// letters of the dialog's dimension column, thickness arrows for the plates too thin to hold a letter, and
// leaders to the radii. The drawings are in twips of their design size with y down the picture.
#pragma once
#include <string>

#include "dialogs/sections/section_outlines.h"
#include "platform/label_layout.h"
#include "platform/picture.h"

// Design size of a dialog's drawing (227 x 228 pixels).
constexpr double section_drawing_width = 3405;
constexpr double section_drawing_height = 3420;

constexpr Bgr_color section_fill = 0xC86E3C;  // red 60, green 110, blue 200
constexpr Bgr_color section_line = 0;         // black

// The card: the user scale of the design size, white ground, black border; letters in Arial 8. A drawing
// then collects its letters in a Label_layout of the card, made after this, and places them at its end.
void Begin_section_drawing(Picture& p);
// Places the letters the drawing put: each where it was put or at the nearest free place near its mark, none
// touching another letter, a dimension's text or a line; a letter with no free place is listed along the
// card's foot.
void Place_section_letters(Picture& p, Label_layout& letters);
// The section's outline filled in the section colour.
void Draw_section(Picture& p, const Section_view& view, const Section_outline& outline);

// The two axes crossing at (x, y): y from `right` to `left`, its head at the left; z from `top` to `bottom`,
// its head at the bottom. Each carries its letter beside its head.
void Draw_section_axes(Picture& p, double x, double y, double left, double right, double top, double bottom);

// Which side of a mark its letter stands on.
enum class Label_side { left, right, above };

// A thin line from the section to a dimension line, with a small gap at the section.
void Extension_line(Picture& p, double x1, double y1, double x2, double y2);
// A dimension across, from x1 to x2 at y: its letter in a gap at the middle when it fits, otherwise beside
// the line's end on `side` (left or right).
void Dimension_across(Picture& p, double x1, double x2, double y, const std::string& letter, Label_side side);
// A dimension along, from y1 to y2 at x, its letter in a gap at the middle.
void Dimension_along(Picture& p, double x, double y1, double y2, const std::string& letter);
// A plate's thickness: two arrows pointing at its faces from outside, x1 and x2 across at y, or y1 and y2
// along at x. Across, the letter stands beyond the arrow on `side` (left or right); along, to the right of
// the tail of the arrow `tail` names.
enum class Arrow_tail { upper, lower };
void Thickness_across(Picture& p, double x1, double x2, double y, const std::string& letter, Label_side side);
void Thickness_along(Picture& p, double x, double y1, double y2, const std::string& letter,
                     Arrow_tail tail = Arrow_tail::lower);
// A leader from the letter's left end at (x, y) to the point of a radius, with an arrow head at the radius.
void Radius_leader(Picture& p, Picture::Point radius, double x, double y, const std::string& letter);
// A letter with its middle at y, to the `side` of x (above: centred on x, its bottom at y); with a layout
// collecting the card, it may move a little along or across its mark to keep clear.
void Put_letter(Picture& p, double x, double y, const std::string& letter, Label_side side);
