// The detailed results of one span drawn as text on a picture: the result lines on the left, the
// utilisation along the span on the right. Everything is placed in character units (one unit 120 twips
// across, 240 twips down, origin at the top left); each text ends its line. Text is black but for the
// utilisations of the result lines, which take their line's colour.
//
// A picture without a scale of its own (in twips, as a picture box is placed) is given character units from
// its size; a picture with a user scale is drawn in that scale. Both routines set the font size, so either
// may draw first; the window draws the table, then the result lines, on a picture it cleared when needed.
// Drawing the same span twice writes the same texts at the same places.
#pragma once
#include "platform/picture.h"

// The span s = span_index + 1 (1..5): its number, the section-check lines and the buckling part (the flange
// lines, or one sentence when the buckling check is off or the section closed). Rebuilds the result lines
// first. Fixed texts are drawn in English ("Eng") or Norwegian ("Nor"), under any other language not at
// all; the result lines and figures always. A span outside 1..5 draws nothing.
void Show_detailed_result(Picture& picture, int span_index);

// The three section-check blocks from the built lines, from detres_line_y down.
void Print_section_result_text(Picture& picture);
// The buckling part of span s: per flange its label and line, or the sentence of a continuously
// restrained flange; a flange with restraint points ends its line with the governing segment. Below them,
// where a flange's figures came from the eigenvalue solution, its statement (1.2 below the last line,
// broken into lines that end left of the table): the built-in cantilever's root, or the span's solution
// between its supports.
void Print_ltb_result_text(Picture& picture, int s);

// The table of span s (1..5): the bending and shear utilisations along the span, the largest over all
// combinations at each point, for points 1, 3, 5, ..., 51 and 2 (27 rows) whatever the span's number of
// points; a span that could not be verified shows "n/v" in dark red in place of its utilisations. A span
// outside 1..5 draws nothing.
void Show_usage_factor_table(Picture& picture, int s);
