// Load-shape test of a loaded span: whether its transverse load acts as a concentrated or as a uniform load,
// read from the moment diagram. Under a concentrated load the diagram runs straight from each span end to
// the extreme; under a uniform load the moments halfway to the extreme lie beyond a line near that chord.
#pragma once
#include <string>

// The two mid points, halfway between the span start and the extreme at `diag_extreme_x` (mm) and halfway
// between the extreme and the span end: their moments and positions (mm) into the diag_mid values.
void Mid_point_moments(int span);
// p1, p2: the first interior points at or beyond the two halfway positions of an extreme at x (mm).
void Find_mid_points(int span, float x, int& p1, int& p2);
// Sets `diag_load_uniform` for the 1.x (extreme the smallest moment) and 2.x (extreme the largest moment,
// for "2.3" the smallest) labels; other labels leave it. `length` is the span length, mm on entry, m on
// return; the extreme and the mid-point positions are turned into m as well.
void Load_shape_1x(float& length, const std::string& label);
void Load_shape_2x(float& length, const std::string& label);
