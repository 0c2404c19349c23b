// The labels a drawing found no free place for, listed with it so that no value is silently missing: each
// group on a line of its own, each item with its span and its value as the tables show it (a load's with its
// sign), wrapped to the width of the list's place, every line naming its group, on lines of their own (no
// other text of the drawing at their height), each line under the first:
//   Not shown: M span 3: x = 0.180; span 4: x = 0.120
//   M span 5: x = 0.090
//   V span 2: 12.5
// ("Ikke vist: M felt 3: x = 0,180" in Norwegian).
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/label_layout.h"

// The lines of the list, each group's items in the order of their spans, none wider than `width` by
// `width_of` where it can be helped: a group goes on in the next line, after its name again, where the line
// is full, an item wider than a line breaks at its blanks, and only a single word wider than a line runs
// past it. At most `most_lines` (at least 1): where the list needs more, it names the extremes of each group
// first (the largest value, then the next, whatever the sign), and its last line ends with the count of the
// items it leaves out naming their kinds, "+3 point loads, 1 moment load not shown" ("+3 punkt laster, 1
// moment last ikke vist"), after as many whole items as fit before it. Empty when every label was shown.
std::vector<std::string> Left_out_lines(const std::vector<Left_out_label>& labels, double width,
                                        const std::function<double(const std::string&)>& width_of,
                                        size_t most_lines = SIZE_MAX);

// Places the layout's labels and lists those left out, in the current font and fore colour, from x to right
// of the current scale. The values that must be shown (a diagram's extremes) never give way to the list: it
// goes where they are not, and the other labels make room for it.
// On screen: the list stands on the height `bottom` (its last line's foot there) or else hangs from the height
// `top`, or else stands in the first free rows from the bottom up, at the first free place from x; where the
// whole list finds none, fewer lines, the last counting the items not shown, down to that count alone; never
// a form that only counts a value that must be shown. Where no row holds even the count alone, the labels are
// placed afresh clear of the lowest row where no value that must be shown stands and no line runs across the
// count's width, and the list stands there on one line; the count naming its kinds (or a line naming the values
// that must be shown) all the same where the lines a diagram draws down to its edge leave it no place (of
// labels of no kind, the count alone). With `Without_room::give_up`, where the list finds no
// place beside the labels as first placed though a single line would hold it whole, nothing is printed and
// false returned: the caller can draw again with a line left free. True where the labels were printed.
enum class Without_room { make_room, give_up };
bool Place_labels_and_list_left_out_on_screen(Picture& picture, Label_layout& labels, double x, double bottom,
                                              double top, double right,
                                              Without_room without_room = Without_room::make_room);
// The same for a picture of several parts, each group's labels in its own (the moment's and the shear's
// diagrams in one box). The labels of a single group left out are listed in its own part as above, room made
// there where no row is free; where no row there will hold the list, anywhere between the lowest part's bottom
// and the highest one's top, since each of its lines names its group. Of several groups each list stands in
// the rows of its own part that no other text shares, or else in such rows anywhere between those heights;
// where a list finds neither, all groups' labels left out are listed as one between them as above. Every group
// of the layout's labels has a part.
struct List_part {
    std::string group;
    double bottom, top;
};
void Place_labels_and_lists_in_their_parts_on_screen(Picture& picture, Label_layout& labels, double x, double right,
                                                    const std::vector<List_part>& parts);
// On paper: the list hangs from the height `top`, every line of it on a line of its own and 0.3 mm clear of
// every line drawn, its lines together at the first free place from x in the first rows where they find one.
// With `Without_room::give_up`, where the rows leave no room for the list so, nothing is printed and the count
// of its lines returned: the caller can draw again with that many rows under `top` kept free for it. Else the
// labels are placed afresh clear of as many rows as the list has lines, from the first row under the first
// where no value that must be shown stands, and the list stands there; where the lines of the drawing leave it
// no place there either, the list takes the first rows where it keeps clear of the texts near it, and only
// where curves leave no room for its lines together, each line the first row after the one before where it
// keeps clear of them, one that finds none printed in the row after the one before all the same. 0 where the
// labels were printed.
size_t Place_labels_and_list_left_out_on_paper(Picture& picture, Label_layout& labels, double x, double top,
                                               double right, Without_room without_room = Without_room::make_room);
