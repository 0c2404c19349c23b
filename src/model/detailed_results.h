// The detailed results of one span as the results window draws them: the five result lines (positive and
// negative moment, shear, top and bottom flange), each in the pieces its columns are drawn from, and the
// layout state of the drawing, in character units (120 x 240 twips). The lines are rebuilt for the span
// shown and are never cleared: a line that a build does not touch keeps its pieces.
#pragma once
#include <cstdint>
#include <string>

struct Result_line_record {
    std::string heading;         // the formula, a fixed text chosen by the kind of check
    std::string values;          // design value "0.0", " / ", resistance "0.0", then a fixed tail
    std::string utilisation;     // "0.00", or the words for a span that could not be verified
    std::string clause;          // the requirement with its clause of the standard
    std::string position_label;  // before the position; empty when the line has no position
    std::string position;        // x of the governing point in m "0.00", or the governing segment "0"
    int32_t colour = 0;          // colour number of the utilisation: green up to 1.0, dark red above
};

struct Detailed_results_state {
    Result_line_record detres_mpos_line;
    Result_line_record detres_mneg_line;
    Result_line_record detres_shear_line;
    Result_line_record detres_ltb_top_line;
    Result_line_record detres_ltb_bot_line;
    // Columns from the left margin: the utilisation at detres_uf_column, the clause two further right.
    int detres_uf_column = 0;
    int detres_left_margin = 0;
    float detres_top = 0;
    float detres_line_y = 0;  // y of the line being drawn
    // The span the detailed-results window shows (1..5): 1 at every opening from the main window, then the
    // span button chosen; it survives the window's closing.
    int16_t detres_span = 1;
};
extern Detailed_results_state detailed_results_state;

inline auto& detres_mpos_line = detailed_results_state.detres_mpos_line;
inline auto& detres_mneg_line = detailed_results_state.detres_mneg_line;
inline auto& detres_shear_line = detailed_results_state.detres_shear_line;
inline auto& detres_ltb_top_line = detailed_results_state.detres_ltb_top_line;
inline auto& detres_ltb_bot_line = detailed_results_state.detres_ltb_bot_line;
inline auto& detres_uf_column = detailed_results_state.detres_uf_column;
inline auto& detres_left_margin = detailed_results_state.detres_left_margin;
inline auto& detres_top = detailed_results_state.detres_top;
inline auto& detres_line_y = detailed_results_state.detres_line_y;
inline auto& detres_span = detailed_results_state.detres_span;
