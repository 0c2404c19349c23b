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
#include "platform/picture.h"

// `margin` is the left and right margin and `lowest_y` the base line of the lowest row (20 for G, 10 for Q1
// and Q2), in diagram units; neither changes.
void Draw_case_g(Picture& picture, float& margin, float& lowest_y);
void Draw_case_q1(Picture& picture, float& margin, float& lowest_y);
void Draw_case_q2(Picture& picture, float& margin, float& lowest_y);

// The drawn span widths and the diagram units per metre, (100 - 2 sketch_margin) / (L1 + ... + Ln); false
// (nothing set) when the lengths add up to 0 or less.
bool Case_diagram_span_widths();
