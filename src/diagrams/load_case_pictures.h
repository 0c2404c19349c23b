// The load diagrams of the three load cases on the main window: the beam under the G diagram and the
// loads of each case. For now each procedure only clears the picture it is given; the drawing itself
// comes with the screen diagrams.
#pragma once
#include "platform/picture.h"

// The beam under the G load diagram, spans over 100 - 2 x margin units along the base line.
void Draw_case_beam(Picture& picture, float& margin, float& base_y);
// The loads of G, Q1 and Q2 stacked upward from `lowest_y`.
void Draw_case_g(Picture& picture, float& margin, float& lowest_y);
void Draw_case_q1(Picture& picture, float& margin, float& lowest_y);
void Draw_case_q2(Picture& picture, float& margin, float& lowest_y);
