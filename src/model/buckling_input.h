// Lateral-torsional buckling input that the checks read beside the restraints and buckling-length factors:
// the span shown in the buckling dialog, the load level z, the choice of design moment, the typed moment
// factors and the cantilever marker of the project file. Per-span arrays are indexed 1..5 (0 unused).
#pragma once
#include <cstdint>
#include <string>

#include "model/beam.h"

struct Buckling_input_state {
    int16_t buck_input_span = 1;  // span selected in the buckling dialog
    float load_level_z = 0;       // mm above the centroid, typed for load level option 4
    // True: the largest |M| of the span for both flanges; false: the most negative moment for the top
    // flange and the largest positive moment for the bottom flange.
    bool ltb_max_abs_moment = false;
    bool c_manual_on[max_spans + 1] = {};  // "Manual input of C-factors" ticked
    bool c_typed_top[max_spans + 1] = {};  // the flange's factors were typed
    bool c_typed_bot[max_spans + 1] = {};
    float c1_manual_top[max_spans + 1] = {};
    float c2_manual_top[max_spans + 1] = {};
    float c3_manual_top[max_spans + 1] = {};
    float c1_manual_bot[max_spans + 1] = {};
    float c2_manual_bot[max_spans + 1] = {};
    float c3_manual_bot[max_spans + 1] = {};
    // "cantilever" marks a cantilever span for the moment factors; only a project file can set it.
    std::string span_cantilever_mark[max_spans + 1];
    // Origin of the buckling sketch on the main window, in its 0..100 user scale, and the drawn width of
    // every span in that scale (spans 1..span_count of the last sketch).
    float buck_sketch_x0 = 0;
    float buck_sketch_y0 = 0;
    float buck_sketch_span_width[max_spans + 1] = {};
    // The buckling dialog's own, set afresh each time it is loaded: its width in twips as loaded (and as
    // last activated), which the C-factor picture widens, and the locks under which its two restraint lists
    // show an item for display only, their click handlers returning at once.
    float dialog_width = 0;
    bool cbo_top_locked = false;
    bool cbo_bot_locked = false;
};
extern Buckling_input_state buckling_input_state;

inline auto& buck_input_span = buckling_input_state.buck_input_span;
inline auto& load_level_z = buckling_input_state.load_level_z;
inline auto& ltb_max_abs_moment = buckling_input_state.ltb_max_abs_moment;
inline auto& c_manual_on = buckling_input_state.c_manual_on;
inline auto& c_typed_top = buckling_input_state.c_typed_top;
inline auto& c_typed_bot = buckling_input_state.c_typed_bot;
inline auto& c1_manual_top = buckling_input_state.c1_manual_top;
inline auto& c2_manual_top = buckling_input_state.c2_manual_top;
inline auto& c3_manual_top = buckling_input_state.c3_manual_top;
inline auto& c1_manual_bot = buckling_input_state.c1_manual_bot;
inline auto& c2_manual_bot = buckling_input_state.c2_manual_bot;
inline auto& c3_manual_bot = buckling_input_state.c3_manual_bot;
inline auto& span_cantilever_mark = buckling_input_state.span_cantilever_mark;
inline auto& buck_sketch_x0 = buckling_input_state.buck_sketch_x0;
inline auto& buck_sketch_y0 = buckling_input_state.buck_sketch_y0;
inline auto& buck_sketch_span_width = buckling_input_state.buck_sketch_span_width;
inline auto& dialog_width = buckling_input_state.dialog_width;
inline auto& cbo_top_locked = buckling_input_state.cbo_top_locked;
inline auto& cbo_bot_locked = buckling_input_state.cbo_bot_locked;
