// Projects whose drawings crowd their labels, entered headless on the default project's section and annex:
// three short spans with every kind of load packed together, and five spans with a free end. Shared by the
// tests of the recorded drawings and of the printed report.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/calc_points.h"
#include "input/load_clearing.h"
#include "model/model.h"
#include "support/default_project.h"

// Spans of the given lengths (m), simple supports; the calculation and table points made afresh.
inline void Set_span_lengths(const std::vector<float>& lengths)
{
    Make_beam(static_cast<int>(lengths.size()), 1.0f);
    for (size_t s = 0; s < lengths.size(); ++s)
        span_length[s + 1] = lengths[s];
    Make_calc_points(n_calc_points, 50, calc_point_x);
    Make_calc_points(n_table_points, 10, table_point_x);
}

// Spans of 1.2, 0.8 and 1.5 m with the buckling check on. In every case a uniform load, two trapezoids
// 0.1 m long end to end (1.00 to 3.0 and back), two point loads and two moments 0.05 m apart, G's
// distributed loads on span 1, Q1's on span 2, Q2's on span 3 and the concentrated ones on the next span.
inline void Enter_short_three_spans()
{
    Start_default_project();
    Set_span_lengths({1.2f, 0.8f, 1.5f});
    ltb_check_off = false;
    const struct {
        Load_case load_case;
        const char* span;
        const char* other;
    } cases[] = {{Load_case::g, "1", "2"}, {Load_case::q1, "2", "3"}, {Load_case::q2, "3", "1"}};
    for (const auto& c : cases) {
        Type_row(c.load_case, Load_kind::uniform, 0, {c.span, "2"});
        Type_row(c.load_case, Load_kind::uniform, 1, {"", ""});
        Type_row(c.load_case, Load_kind::trapezoid, 0, {c.span, "1", "3", "0.3", "0.4"});
        Type_row(c.load_case, Load_kind::trapezoid, 1, {c.span, "3", "1", "0.4", "0.5"});
        Type_row(c.load_case, Load_kind::point, 0, {c.other, "5", "0.3"});
        Type_row(c.load_case, Load_kind::point, 1, {c.other, "3", "0.35"});
        Type_row(c.load_case, Load_kind::moment, 0, {c.other, "2", "0.3"});
        Type_row(c.load_case, Load_kind::moment, 1, {c.other, "-1.5", "0.35"});
    }
}

// Spans of 4, 5, 3, 6 and 2 m, the last one free at its end; G 2 kN/m on every span, Q1 4 kN/m on spans
// 1, 3 and 4 and 3 kN at the tip.
inline void Enter_five_spans_free_end()
{
    Start_default_project();
    Set_span_lengths({4.0f, 5.0f, 3.0f, 6.0f, 2.0f});
    end_support_code = "F";
    node_support_code[n_nodes] = "F";
    for (int row = 0; row < 5; ++row)
        Type_row(Load_case::g, Load_kind::uniform, row, {std::to_string(row + 1), "2"});
    Type_row(Load_case::q1, Load_kind::uniform, 0, {"1", "4"});
    Type_row(Load_case::q1, Load_kind::uniform, 1, {"3", "4"});
    Type_row(Load_case::q1, Load_kind::uniform, 2, {"4", "4"});
    Type_row(Load_case::q1, Load_kind::point, 0, {"5", "3", "2"});
}

// Five short spans, L, 0.8 L, 1.2 L, 0.7 L and L with L = 0.5 m, and the pattern combinations: G 2 kN/m on
// every span; on each span two point loads in each of G, Q1 and Q2, of alternating sign along the beam, a
// moment in G and one in Q2, and a trapezoid 0.1 m long in Q1. The moment changes sign many times in every
// span: its zero marks crowd each other and the curves, and some find no place on screen or on paper.
inline void Enter_five_short_spans()
{
    Start_default_project();
    const std::vector<float> lengths{0.5f, 0.4f, 0.6f, 0.35f, 0.5f};
    Set_span_lengths(lengths);
    load_combination_type = 2;
    const auto at = [&](int span, float share) { return std::to_string(share * lengths[static_cast<size_t>(span - 1)]); };
    Type_row(Load_case::q1, Load_kind::uniform, 0, {"", ""});
    Type_row(Load_case::q1, Load_kind::uniform, 1, {"", ""});
    for (int s = 1; s <= 5; ++s) {
        const int row = s - 1;
        const std::string span = std::to_string(s);
        const auto sign = [](int row_of_loads) { return row_of_loads % 2 == 0 ? std::string() : std::string("-"); };
        Type_row(Load_case::g, Load_kind::uniform, row, {span, "2"});
        Type_row(Load_case::g, Load_kind::point, 2 * row, {span, sign(2 * row) + "3", at(s, 0.3f)});
        Type_row(Load_case::g, Load_kind::point, 2 * row + 1, {span, sign(2 * row + 1) + "3", at(s, 0.7f)});
        Type_row(Load_case::q1, Load_kind::point, 2 * row, {span, sign(2 * row + 1) + "4", at(s, 0.2f)});
        Type_row(Load_case::q1, Load_kind::point, 2 * row + 1, {span, sign(2 * row) + "4", at(s, 0.6f)});
        Type_row(Load_case::q2, Load_kind::point, 2 * row, {span, sign(2 * row) + "2", at(s, 0.4f)});
        Type_row(Load_case::q2, Load_kind::point, 2 * row + 1, {span, sign(2 * row + 1) + "2", at(s, 0.8f)});
        Type_row(Load_case::g, Load_kind::moment, row, {span, sign(row) + "1", at(s, 0.5f)});
        Type_row(Load_case::q2, Load_kind::moment, row, {span, sign(row + 1) + "0.5", at(s, 0.9f)});
        Type_row(Load_case::q1, Load_kind::trapezoid, row,
                 {span, "1", "3", at(s, 0.4f), std::to_string(0.4f * lengths[static_cast<size_t>(row)] + 0.1f)});
    }
}

// Spans of 1.0, 9.0, 1.5 and 7.0 m and the pattern combinations: G 5 kN/m and Q1 10 kN/m on every span, in G
// a trapezoid 0 to 5 kN/m over the whole first span and 20 kN at its middle, in Q1 40 kN at 4.5 m of span 2.
// The first span's loads crowd its 1 m: a label left out is listed over the beam drawn under the G loads;
// on paper the length of the first span has no room beside the node numbers.
inline void Enter_four_uneven_spans()
{
    Start_default_project();
    Set_span_lengths({1.0f, 9.0f, 1.5f, 7.0f});
    load_combination_type = 2;
    for (int row = 0; row < 4; ++row) {
        const std::string span = std::to_string(row + 1);
        Type_row(Load_case::g, Load_kind::uniform, row, {span, "5"});
        Type_row(Load_case::q1, Load_kind::uniform, row, {span, "10"});
    }
    Type_row(Load_case::g, Load_kind::trapezoid, 0, {"1", "0", "5", "0", "1"});
    Type_row(Load_case::g, Load_kind::point, 0, {"1", "20", "0.5"});
    Type_row(Load_case::q1, Load_kind::point, 0, {"2", "40", "4.5"});
}

// A 4 m span with a 2 m cantilever, G 3 kN/m on both, Q1 8 kN at the tip and a moment of 6 kNm at the tip in
// G and in Q1: the moment's arc stands on the picture's right edge.
inline void Enter_cantilever_with_tip_moment()
{
    Start_default_project();
    Set_span_lengths({4.0f, 2.0f});
    end_support_code = "F";
    node_support_code[n_nodes] = "F";
    for (int row = 0; row < 2; ++row)
        Type_row(Load_case::g, Load_kind::uniform, row, {std::to_string(row + 1), "3"});
    Type_row(Load_case::q1, Load_kind::uniform, 0, {"", ""});
    Type_row(Load_case::q1, Load_kind::uniform, 1, {"", ""});
    Type_row(Load_case::q1, Load_kind::point, 0, {"2", "8", "2"});
    Type_row(Load_case::g, Load_kind::moment, 0, {"2", "6", "2"});
    Type_row(Load_case::q1, Load_kind::moment, 0, {"2", "-6", "2"});
}

// The default project with ten G point loads of 10, 11, ..., 19 kN 0.1 m apart from 1.0 m on span 1, and a G
// trapezoid from 0 to 5 kN/m over 0.1 m from 2.0 m on span 2: their labels crowd one another in their rows.
inline void Enter_crowded_rows()
{
    Start_default_project();
    for (int i = 0; i < 10; ++i)
        Type_row(Load_case::g, Load_kind::point, i, {"1", std::to_string(10 + i), "1." + std::to_string(i)});
    Type_row(Load_case::g, Load_kind::trapezoid, 0, {"2", "0", "5", "2.0", "2.1"});
}

// The values of those ten point loads from left to right, each with the decimals given (".0").
inline std::vector<std::string> Crowded_row_point_values(const std::string& decimals)
{
    std::vector<std::string> values;
    for (int p = 10; p <= 19; ++p)
        values.push_back(std::to_string(p) + decimals);
    return values;
}

// Five spans of 3.0, 6.0, 2.0, 6.0 and 2.5 m, built in at the left, free at the right, HEA 200, pattern
// loading: G 4 and Q1 6 kN/m on every span; on span 5 G 10 kN at 2.5 m, Q1 15 kN at 2.4 m and 5 kNm at
// 2.5 m; G 8 kN at 1.0 m on span 3; Q1 12 kN at 3.0 m on span 2. The cantilever's tip deflection governs.
inline void Enter_five_spans_long_tip()
{
    Start_default_project();
    Set_span_lengths({3.0f, 6.0f, 2.0f, 6.0f, 2.5f});
    load_combination_type = 2;
    start_support_code = "I";
    node_support_code[1] = "I";
    end_support_code = "F";
    node_support_code[n_nodes] = "F";
    for (int row = 0; row < 5; ++row) {
        Type_row(Load_case::g, Load_kind::uniform, row, {std::to_string(row + 1), "4"});
        Type_row(Load_case::q1, Load_kind::uniform, row, {std::to_string(row + 1), "6"});
    }
    Type_row(Load_case::g, Load_kind::point, 0, {"5", "10", "2.5"});
    Type_row(Load_case::g, Load_kind::point, 1, {"3", "8", "1.0"});
    Type_row(Load_case::q1, Load_kind::point, 0, {"5", "15", "2.4"});
    Type_row(Load_case::q1, Load_kind::point, 1, {"2", "12", "3.0"});
    Type_row(Load_case::q1, Load_kind::moment, 0, {"5", "5", "2.5"});
}

// Four spans of 1.0, 9.0, 1.5 and 7.0 m on simple supports, HEA 200, pattern loading, G 10 and Q1 20 kN/m on
// every span: the long spans' support shears stand beside the short spans' small values.
inline void Enter_four_spans_short_and_long()
{
    Start_default_project();
    Set_span_lengths({1.0f, 9.0f, 1.5f, 7.0f});
    load_combination_type = 2;
    for (int row = 0; row < 4; ++row) {
        Type_row(Load_case::g, Load_kind::uniform, row, {std::to_string(row + 1), "10"});
        Type_row(Load_case::q1, Load_kind::uniform, row, {std::to_string(row + 1), "20"});
    }
}

// Three spans of 6 m, G 8, 20 and 8 kN/m: on screen the outer spans' load boxes are 8/20 of the row high,
// lower than their values, and the beam stands under them.
inline void Enter_three_spans_heavy_middle()
{
    Start_default_project();
    Set_span_lengths({6.0f, 6.0f, 6.0f});
    const char* loads[] = {"8", "20", "8"};
    for (int row = 0; row < 3; ++row) {
        Type_row(Load_case::g, Load_kind::uniform, row, {std::to_string(row + 1), loads[row]});
        Type_row(Load_case::q1, Load_kind::uniform, row, {"", ""});
    }
}

// A project entered afresh while the load dialogs stand on screen: they keep their rows from one project to the
// next, as "Remove all loads" and OK would not.
inline void Enter_afresh(void (*enter)())
{
    Clear_loads_g();
    Clear_loads_q1();
    Clear_loads_q2();
    load_input_error = false;
    enter();
}

// A position as typed into a load dialog, to two decimals ("0.33" for a third of 1 m).
inline std::string Typed_position(double metres)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", metres);
    return text;
}

// Five spans of 2, 1, 3, 1 and 2 m, built in at the left, free at the right, pattern loading, every position
// typed to two decimals. G on every span s: (1 + s) kN/m, 5 s kN at L/3, -2 s kN at 2L/3 and (-1)^s 2 kNm at
// L/2; Q1 on every span a trapezoid 1 -> 9 kN/m from 0 to L/2 and 9 -> 1 kN/m from L/2 to L, and 7.5 kN at
// L/2; Q2 on every span 0.5 kN/m, 1.25 kN at L/4, -1.25 kN at 3L/4 and 1 kNm at L/4. The beam's largest
// moment is the hogging one at support 5, where the moment diagram is crowded.
inline void Enter_five_spans_every_kind()
{
    Start_default_project();
    const std::vector<float> lengths{2.0f, 1.0f, 3.0f, 1.0f, 2.0f};
    Set_span_lengths(lengths);
    load_combination_type = 2;
    start_support_code = "I";
    node_support_code[1] = "I";
    end_support_code = "F";
    node_support_code[n_nodes] = "F";
    for (int s = 1; s <= 5; ++s) {
        const int row = s - 1;
        const double length = lengths[static_cast<size_t>(row)];
        const std::string span = std::to_string(s);
        const auto at = [&](double share) { return Typed_position(share * length); };
        Type_row(Load_case::g, Load_kind::uniform, row, {span, std::to_string(1 + s)});
        Type_row(Load_case::g, Load_kind::point, 2 * row, {span, std::to_string(5 * s), at(1.0 / 3)});
        Type_row(Load_case::g, Load_kind::point, 2 * row + 1, {span, std::to_string(-2 * s), at(2.0 / 3)});
        Type_row(Load_case::g, Load_kind::moment, row, {span, s % 2 == 0 ? "2" : "-2", at(0.5)});
        Type_row(Load_case::q1, Load_kind::uniform, row, {"", ""});
        Type_row(Load_case::q1, Load_kind::trapezoid, 2 * row, {span, "1", "9", at(0), at(0.5)});
        Type_row(Load_case::q1, Load_kind::trapezoid, 2 * row + 1, {span, "9", "1", at(0.5), at(1)});
        Type_row(Load_case::q1, Load_kind::point, row, {span, "7.5", at(0.5)});
        Type_row(Load_case::q2, Load_kind::uniform, row, {span, "0.5"});
        Type_row(Load_case::q2, Load_kind::point, 2 * row, {span, "1.25", at(0.25)});
        Type_row(Load_case::q2, Load_kind::point, 2 * row + 1, {span, "-1.25", at(0.75)});
        Type_row(Load_case::q2, Load_kind::moment, row, {span, "1", at(0.25)});
    }
}

// Five spans of 4 m on simple supports, pattern loading: G 3 kN/m on every span and 10 kN at 2 m of spans 2
// and 4, Q1 5 kN/m on every span and 4 kNm at 2 m of span 3. The moment's zero marks stand near the drop
// lines of the hogging moments.
inline void Enter_five_equal_spans()
{
    Start_default_project();
    Set_span_lengths({4.0f, 4.0f, 4.0f, 4.0f, 4.0f});
    load_combination_type = 2;
    for (int row = 0; row < 5; ++row) {
        Type_row(Load_case::g, Load_kind::uniform, row, {std::to_string(row + 1), "3"});
        Type_row(Load_case::q1, Load_kind::uniform, row, {std::to_string(row + 1), "5"});
    }
    Type_row(Load_case::g, Load_kind::point, 0, {"2", "10", "2"});
    Type_row(Load_case::g, Load_kind::point, 1, {"4", "10", "2"});
    Type_row(Load_case::q1, Load_kind::moment, 0, {"3", "4", "2"});
}

// Three spans of 2 m, pattern loading, loads of both signs close together. G: 4, -3 and 4 kN/m; trapezoids
// -4 -> -1 kN/m over span 1 and 6 -> 1 kN/m from 0.5 to 1.5 m of span 3; 10 and -10 kN at 0.5 and 0.7 m of
// span 1, 8 and -8 kN at 1.0 and 1.1 m of span 2, 5 kN at 1.9 m of span 3; 3 kNm at 1 m of span 1, -3 kNm at
// 1 m of span 2, 3 and -3 kNm at 0.1 and 0.2 m of span 3. Q1: 6 kN/m on span 2; -12 kN at 0.2 m and 12 kN at
// 0.3 m of span 2, -4 kN at 1 m of span 3; a trapezoid -5 -> -1 kN/m from 1.2 to 1.8 m of span 2; -6 kNm at
// 1.9 m of span 1 and 6 kNm at 0.1 m of span 2. Q2: -2 kN/m on spans 1 and 3, 2 kN at 1 m of span 1, -2 kN
// at 1 m of span 3.
inline void Enter_three_spans_both_signs()
{
    Start_default_project();
    Set_span_lengths({2.0f, 2.0f, 2.0f});
    load_combination_type = 2;
    const char* g_uniform[] = {"4", "-3", "4"};
    for (int row = 0; row < 3; ++row)
        Type_row(Load_case::g, Load_kind::uniform, row, {std::to_string(row + 1), g_uniform[row]});
    Type_row(Load_case::g, Load_kind::trapezoid, 0, {"1", "-4", "-1", "0", "2"});
    Type_row(Load_case::g, Load_kind::trapezoid, 1, {"3", "6", "1", "0.5", "1.5"});
    Type_row(Load_case::g, Load_kind::point, 0, {"1", "10", "0.5"});
    Type_row(Load_case::g, Load_kind::point, 1, {"1", "-10", "0.7"});
    Type_row(Load_case::g, Load_kind::point, 2, {"2", "8", "1.0"});
    Type_row(Load_case::g, Load_kind::point, 3, {"2", "-8", "1.1"});
    Type_row(Load_case::g, Load_kind::point, 4, {"3", "5", "1.9"});
    Type_row(Load_case::g, Load_kind::moment, 0, {"1", "3", "1"});
    Type_row(Load_case::g, Load_kind::moment, 1, {"2", "-3", "1"});
    Type_row(Load_case::g, Load_kind::moment, 2, {"3", "3", "0.1"});
    Type_row(Load_case::g, Load_kind::moment, 3, {"3", "-3", "0.2"});
    Type_row(Load_case::q1, Load_kind::uniform, 0, {"2", "6"});
    Type_row(Load_case::q1, Load_kind::uniform, 1, {"", ""});
    Type_row(Load_case::q1, Load_kind::point, 0, {"2", "-12", "0.2"});
    Type_row(Load_case::q1, Load_kind::point, 1, {"2", "12", "0.3"});
    Type_row(Load_case::q1, Load_kind::point, 2, {"3", "-4", "1"});
    Type_row(Load_case::q1, Load_kind::trapezoid, 0, {"2", "-5", "-1", "1.2", "1.8"});
    Type_row(Load_case::q1, Load_kind::moment, 0, {"1", "-6", "1.9"});
    Type_row(Load_case::q1, Load_kind::moment, 1, {"2", "6", "0.1"});
    Type_row(Load_case::q2, Load_kind::uniform, 0, {"1", "-2"});
    Type_row(Load_case::q2, Load_kind::uniform, 1, {"3", "-2"});
    Type_row(Load_case::q2, Load_kind::point, 0, {"1", "2", "1"});
    Type_row(Load_case::q2, Load_kind::point, 1, {"3", "-2", "1"});
}

// The welded I 300 x 150 x 7.1 x 10.7 in S235 with the buckling check on.
inline void Set_welded_i_300_in_s235()
{
    section_type = section_welded_i;
    welded_i_h = 300;
    welded_i_b = 150;
    welded_i_tw = 7.1f;
    welded_i_tf = 10.7f;
    steel_grade_index = 0;  // S235
    ltb_check_off = false;
}

// Spans of 4, 5, 3, 6 and 2 m, the last one free at its end, the welded I 300 x 150 x 7.1 x 10.7 in S235 with
// the buckling check on and k 1.0 on both flanges of every span: G 6 kN/m on every span, Q1 4 kN/m on spans 2
// and 4, six restraint points on each flange of spans 2, 3 and 4. The flange lines of span 2's detailed
// results end with their governing segments.
inline void Enter_five_spans_restrained_middle()
{
    Start_default_project();
    Set_welded_i_300_in_s235();
    Set_span_lengths({4.0f, 5.0f, 3.0f, 6.0f, 2.0f});
    end_support_code = "F";
    node_support_code[n_nodes] = "F";
    for (int s = 1; s <= span_count; ++s) {
        ltb_k_top[s] = ltb_k_bot[s] = 1.0f;
        Type_row(Load_case::g, Load_kind::uniform, s - 1, {std::to_string(s), "6"});
    }
    Type_row(Load_case::q1, Load_kind::uniform, 0, {"2", "4"});
    Type_row(Load_case::q1, Load_kind::uniform, 1, {"4", "4"});
    for (int s = 2; s <= 4; ++s)
        ltb_restraints_top[s] = ltb_restraints_bot[s] = 6;
}

// The same with G moment loads of 10 kNm at 2 m of span 1 and of span 5 (the overhang's tip): the buckling
// table of the report states that their two forms were compared, with the spans' statement.
inline void Enter_five_spans_restrained_middle_with_moments()
{
    Enter_five_spans_restrained_middle();
    Type_row(Load_case::g, Load_kind::moment, 0, {"1", "10", "2"});
    Type_row(Load_case::g, Load_kind::moment, 1, {"5", "10", "2"});
}

// One span of `length` m built in at its start and free at its end, the welded I in S235 with k 1.0 on both
// flanges, and no load of the new project's left.
inline void Start_welded_cantilever(float length)
{
    Start_default_project();
    Set_welded_i_300_in_s235();
    Set_span_lengths({length});
    start_support_code = "I";
    node_support_code[1] = "I";
    end_support_code = "F";
    node_support_code[n_nodes] = "F";
    ltb_k_top[1] = ltb_k_bot[1] = 1.0f;
    for (Load_case load_case : {Load_case::g, Load_case::q1})
        for (int row = 0; row < 2; ++row)
            Type_row(load_case, Load_kind::uniform, row, {"", ""});
}

// One span of 4 m built in at its start and free at its end, the welded I in S235, a G moment
// load of -50 kNm at the tip and no other load: the moment is -1.35 x 50 = -67.5 kNm all along the span, its
// curve on the moment picture's lower edge; the shear is zero.
inline void Enter_cantilever_under_a_tip_couple()
{
    Start_welded_cantilever(4.0f);
    Type_row(Load_case::g, Load_kind::moment, 0, {"1", "-50", "4"});
}

// One span of 2 m built in at its start and free at its end, the welded I in S235, a G point load of 10 kN
// and a G moment load of -20 kNm at the tip and no other load: the shear is 1.35 x 10 = 13.5 kN all along the
// span, its curve a level line near the shear picture's upper edge; the moment runs from 1.35 x (10 x 2 - 20)
// = 0 at the support to -1.35 x 20 = -27.0 kNm at the tip.
inline void Enter_short_cantilever_under_a_tip_load_and_couple()
{
    Start_welded_cantilever(2.0f);
    Type_row(Load_case::g, Load_kind::point, 0, {"1", "10", "2"});
    Type_row(Load_case::g, Load_kind::moment, 0, {"1", "-20", "2"});
}

// Spans of 1.5, 4, 4 and 1.2 m, free at both ends, under the new project's section and annex, with loads of
// every kind. G: 3 kN/m on every span; 10 kN and 5 kNm at the free start, 15 kN at 2 m of span 2, -6 kN at
// 1 m of span 3, 8 kN and -4 kNm at the free end, 2.5 kNm at 3.9 m of span 2. Q1: trapezoids 0 -> 6 kN/m over
// span 1, 6 -> 0 over the first metre of span 2, 2 -> 4 from 1 to 3 m of span 3, 5 kN/m over span 4; 12 kN
// and -7.5 kNm at the free start, -12 kN and 7.5 kNm at the free end. Q2: -1.5 kN/m on span 2, 1.5 on span
// 3, 20 kN at 3.8 m of span 2 and at 0.2 m of span 3. The end's couples leave 1.05 x 7.5 - 1.35 x 4 = 2.475
// kNm at the tip, whose value stands there.
inline void Enter_cantilevers_at_both_ends()
{
    Start_default_project();
    Set_span_lengths({1.5f, 4.0f, 4.0f, 1.2f});
    start_support_code = "F";
    node_support_code[1] = "F";
    end_support_code = "F";
    node_support_code[n_nodes] = "F";
    for (int row = 0; row < 4; ++row)
        Type_row(Load_case::g, Load_kind::uniform, row, {std::to_string(row + 1), "3"});
    Type_row(Load_case::q1, Load_kind::uniform, 0, {"", ""});
    Type_row(Load_case::q1, Load_kind::uniform, 1, {"", ""});
    Type_row(Load_case::g, Load_kind::point, 0, {"1", "10", "0"});
    Type_row(Load_case::g, Load_kind::point, 1, {"2", "15", "2"});
    Type_row(Load_case::g, Load_kind::point, 2, {"3", "-6", "1"});
    Type_row(Load_case::g, Load_kind::point, 3, {"4", "8", "1.2"});
    Type_row(Load_case::g, Load_kind::moment, 0, {"1", "5", "0"});
    Type_row(Load_case::g, Load_kind::moment, 1, {"2", "2.5", "3.9"});
    Type_row(Load_case::g, Load_kind::moment, 2, {"4", "-4", "1.2"});
    Type_row(Load_case::q1, Load_kind::trapezoid, 0, {"1", "0", "6", "0", "1.5"});
    Type_row(Load_case::q1, Load_kind::trapezoid, 1, {"2", "6", "0", "0", "1"});
    Type_row(Load_case::q1, Load_kind::trapezoid, 2, {"3", "2", "4", "1", "3"});
    Type_row(Load_case::q1, Load_kind::trapezoid, 3, {"4", "5", "5", "0", "1.2"});
    Type_row(Load_case::q1, Load_kind::point, 0, {"1", "12", "0"});
    Type_row(Load_case::q1, Load_kind::point, 1, {"4", "-12", "1.2"});
    Type_row(Load_case::q1, Load_kind::moment, 0, {"1", "-7.5", "0"});
    Type_row(Load_case::q1, Load_kind::moment, 1, {"4", "7.5", "1.2"});
    Type_row(Load_case::q2, Load_kind::uniform, 0, {"2", "-1.5"});
    Type_row(Load_case::q2, Load_kind::uniform, 1, {"3", "1.5"});
    Type_row(Load_case::q2, Load_kind::point, 0, {"2", "20", "3.8"});
    Type_row(Load_case::q2, Load_kind::point, 1, {"3", "20", "0.2"});
}

// Four short spans of 1.0, 1.2, 0.9 and 1.1 m, pattern loading: G 2 and Q1 3 kN/m on every span, a G point load
// of 5 kN at 0.6 m of span 2. On paper some of the moment's labels find no place.
inline void Enter_four_short_spans()
{
    Start_default_project();
    Set_span_lengths({1.0f, 1.2f, 0.9f, 1.1f});
    load_combination_type = 2;
    for (int row = 0; row < 4; ++row) {
        Type_row(Load_case::g, Load_kind::uniform, row, {std::to_string(row + 1), "2"});
        Type_row(Load_case::q1, Load_kind::uniform, row, {std::to_string(row + 1), "3"});
    }
    Type_row(Load_case::g, Load_kind::point, 0, {"2", "5", "0.6"});
}
