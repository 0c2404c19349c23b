// The load diagrams of the three load cases on the main window: G with the beam under it (case_beam.h), Q1
// and Q2. Each holds its caption line with the case's load factors and up to four rows stacked upwards from
// the lowest base line: uniform, trapezoidal, point and moment loads, each row only when the case has loads
// of that kind, along the beam at the loads' true positions.
//
// The caller clears the picture first (and for G draws the beam); a driver draws over what the picture
// holds. Every driver sets the diagram units on entry and leaves them. A beam whose span lengths add up to
// nothing gets no diagram.
#pragma once
#include "diagrams/case_beam.h"
#include "diagrams/left_out_labels.h"
#include "platform/picture.h"

// The rows' height: full, or 3 units lower, which leaves the line under the caption free for the list of
// labels left out and more room for the labels where full rows crowd them.
enum class Case_rows { full, low };

// `margin` is the left and right margin and `lowest_y` the base line of the lowest row (20 for G, 10 for Q1
// and Q2), in diagram units; neither changes. With `Without_room::give_up`, false where the list of the
// labels left out found no place though one line would hold it, and no label printed
// (Place_labels_and_list_left_out_on_screen).
bool Draw_case_g(Picture& picture, float& margin, float& lowest_y, Case_rows rows = Case_rows::full,
                 Without_room without_room = Without_room::make_room);
bool Draw_case_q1(Picture& picture, float& margin, float& lowest_y, Case_rows rows = Case_rows::full,
                  Without_room without_room = Without_room::make_room);
bool Draw_case_q2(Picture& picture, float& margin, float& lowest_y, Case_rows rows = Case_rows::full,
                  Without_room without_room = Without_room::make_room);

// The drawn span widths and the diagram units per metre, (100 - 2 sketch_margin) / (L1 + ... + Ln); false
// (nothing set) when the lengths add up to 0 or less.
bool Case_diagram_span_widths();
