// Texts fitted into a width on a drawing surface: wrapped at blanks and, where a box has room for only so
// many lines, printed smaller down to the smallest legible size. Used for the report's free texts (title
// block, notes) so that none runs under a rule or off the page.
#pragma once
#include <string>
#include <vector>

#include "platform/printer_page.h"
#include "platform/wrapped_lines.h"

struct Fitted_lines {
    double size = 0;  // points
    std::vector<std::string> lines;
    double pitch = 0;  // distance between the tops of two lines, units of the current scale
    bool cut = false;  // even at the smallest size the text did not fit: its last line ends in "..."
};

// The largest size from `size` down to `smallest_printed_size`, in quarter points, at which `text` wraps
// to `width` in at most `max_lines` lines that stand within `height` (lines pitched at the font's text
// height); at the smallest size the lines that fit, the last one cut with "..." when text is left over. The
// surface's font size is restored; its name and weight are used as they are.
Fitted_lines Fit_lines(Picture& surface, const std::string& text, double width, double height, double size,
                       int max_lines);

// A note: one line of at most `width`, smaller than the font's size where it is long, or two lines `pitch`
// apart where even the smallest legible size is too wide.
Fitted_lines Fit_note(Picture& surface, const std::string& text, double width, double pitch);

// Prints fitted lines with the first line's top-left corner at (x, y), each line `pitch` lower (y downward on
// the surface: a scale whose y runs upward lowers y), at the fitted size; the font size is restored.
void Print_fitted_lines(Picture& surface, double x, double y, const Fitted_lines& fitted);
