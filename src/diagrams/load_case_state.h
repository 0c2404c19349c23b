// The drawing state of the load diagrams: the geometry of the case being drawn, the corner buffer of its
// filled shapes, and the flags that tell the caption and the rows which case that is (each set only while
// its case is drawn). Set again by every drawing before it is read; kept between drawings.
#pragma once
#include "diagrams/pixel_polygon.h"
#include "model/beam.h"

struct Load_case_drawing_state {
    float case_span_width[max_spans + 1] = {};  // diagram units
    float case_length_scale = 0;                // diagram units per metre of beam
    float case_row_height = 0;                  // h: the height of the largest load of a kind
    float case_row_gap = 0;                     // g: between the rows
    Polygon_points case_polygon_points{};
    bool drawing_case_g = false;
    bool drawing_case_q1 = false;
    bool drawing_case_q2 = false;
};
extern Load_case_drawing_state load_case_drawing_state;

inline auto& case_span_width = load_case_drawing_state.case_span_width;
inline auto& case_length_scale = load_case_drawing_state.case_length_scale;
inline auto& case_row_height = load_case_drawing_state.case_row_height;
inline auto& case_row_gap = load_case_drawing_state.case_row_gap;
inline auto& case_polygon_points = load_case_drawing_state.case_polygon_points;
inline auto& drawing_case_g = load_case_drawing_state.drawing_case_g;
inline auto& drawing_case_q1 = load_case_drawing_state.drawing_case_q1;
inline auto& drawing_case_q2 = load_case_drawing_state.drawing_case_q2;
