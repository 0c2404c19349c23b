// The labels a drawing found no free place for, listed under it in one line, so that no value is silently
// missing: "Not shown: Moment -0.4; Deflection -0.1 = L / 22543" ("Ikke vist: ..." in Norwegian).
#pragma once
#include <string>
#include <vector>

#include "platform/label_layout.h"

// The line, each label after its group's name; empty when every label was shown.
std::string Left_out_line(const std::vector<Left_out_label>& labels);

// Places the layout's labels and lists those left out in the current font and fore colour, with the line's
// top-left corner at (x, y) or the first free place from there to `right`; printed there all the same when
// the drawing has no free place for it.
void Place_labels_and_list_left_out(Picture& picture, Label_layout& labels, double x, double y, double right);
