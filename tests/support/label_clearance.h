// What a recorded drawing shows of its labels: the texts crossed by a drawn line, box edge, polygon edge,
// circle or arc where their figures stand, the texts that leave a frame, and the texts over one another. A
// line through the rest of a text's box (above its figures, the descent below them), or along its edge,
// does not hide them.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/recorded_picture.h"

// Where the figures of a text line stand, as shares of the line's height from its top, measured from the
// outlines of Liberation Sans (Arial's stand-in on every picture): capitals and digits stand 0.688 em tall on
// the baseline, 0.905 em (the ascent) below the line's top, on a line of 1.107 em, the recorded pictures'
// line. Round figures overshoot the baseline and the capitals' height by 0.01 em: a line that grazes that
// much of them does not hide them.
constexpr double figures_top_share = (0.905 - 0.688) / 1.107;
constexpr double figures_bottom_share = 0.905 / 1.107;

struct Crossed_text {
    std::string text;
    std::string line_kind;  // "line", "box", "polygon", "circle" or "arc"
    int line_index;         // of the recording's items
};
// Every text of the recording for which `is_label` holds, with each line that crosses it (all of them
// when no test is given); a line drawn wider than a pixel with the pixels it covers beside its middle.
std::vector<Crossed_text> Texts_crossed_by_lines(const std::vector<Recorded_picture::Item>& items,
                                                 const std::function<bool(const Recorded_picture::Item&)>& is_label = {});
// The texts that leave the rectangle from (left, top) to (right, bottom), in pixels of the surface, with
// the width of their box or the height of their figures (a descent below a picture's edge cuts nothing).
std::vector<std::string> Texts_outside(const std::vector<Recorded_picture::Item>& items, double left, double top,
                                       double right, double bottom);
// Every pair of texts of one page whose boxes overlap, each pair once: their intersection is wider than
// `least_width` pixels and taller than a third of the smaller box's height (a descent over the next line's
// ascent, or two words of a line that meet, do not count).
std::vector<std::pair<std::string, std::string>> Overlapping_texts(const std::vector<Recorded_picture::Item>& items,
                                                                   double least_width);
