// What a recorded drawing shows of its labels: the texts crossed by a drawn line, box edge, polygon edge,
// circle or arc where their figures stand, the texts that leave a frame, and the texts over one another. A
// text's figures stand between Label_layout::ink_top and ink_bottom of its line's height (the digits' and
// capitals' ink of the Liberation fonts); a line through the rest of the box, or along its edge, does not hide
// them.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/recorded_picture.h"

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
