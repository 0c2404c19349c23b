// The beams of the overhang tests: an overhang whose flanges a couple compresses towards its support, beside a
// loaded span, each load on the top flange; and the deeper welded I some of them take instead.
#pragma once

#include <string>

#include "checks/whole_beam_fixture.h"
#include "platform/number_format.h"

// Spans 6 / 2 m, simple, simple, free; 10 kN/m on span 1, 20 kN/m on the overhang and -30 kNm at 1.5 m of
// it, every load times `factor`, the welded I 300 in S235. By statics (factor 1): beyond the couple the
// overhang's load gives 20 x 0.5^2 / 2 = 2.5 kNm hogging, the couple turns that into 27.5 kNm sagging just
// before it, which compresses the top flange, and the support carries 40 - 30 = 10 kNm hogging (the bottom
// flange); span 1 then peaks at 28.33 x 2.833 - 5 x 2.833^2 = 40.14 kNm sagging (the top flange). Both
// sagging zones buckle as one at a load factor of 1.448, where the span alone gives 1.722 and the overhang
// with the span's hogging zone alone 2.327. `mirror`: the same beam turned end for end, spans 2 / 6 m, free,
// simple, simple, the couple +30 kNm at 0.5 m of span 1.
inline void Couple_beam(double factor, bool span_one_loaded = true, bool mirror = false)
{
    if (mirror)
        Start_whole_beam({2, 6}, "F", "R");
    else
        Start_whole_beam({6, 2}, "R", "F");
    steel_grade_index = 0;
    load_level_option = 1;
    const int span = mirror ? 2 : 1, overhang = mirror ? 1 : 2;
    // Typed as the system writes numbers, as a user types them.
    const auto times = [factor](double value) { return Format_number(value * factor, "0.000"); };
    if (span_one_loaded)
        Type_uniform_load(Load_case::g, 0, span, times(10));
    Type_uniform_load(Load_case::g, span_one_loaded ? 1 : 0, overhang, times(20));
    Type_moment_load(0, overhang, times(mirror ? 30 : -30), mirror ? "0.5" : "1.5");
}

// The welded I 500 x 200 x 8 x 16 in S355 in place of the fixture's section.
inline void Welded_i_500()
{
    steel_grade_index = 2;
    welded_i_h = 500;
    welded_i_b = 200;
    welded_i_tw = 8;
    welded_i_tf = 16;
}
