// The project record's codec: every field at the offset of the file's layout, the record length with its
// variable texts, a round trip of a record with every field set, and damaged or short bytes.
#include <gtest/gtest.h>

#include "files/project_file_bytes.h"
#include "files/project_record.h"
#include "platform/record_codec.h"

#include <cstring>
#include <limits>

namespace {
using R = Project_record;

// The offsets below are the file's layout: with one-character support codes and the other variable texts
// empty, each field starts where the layout table of the project file puts it. An array is checked at one
// element: index k of a per-span array at offset + k x width; element (row, column) of a table with 11 rows
// at offset + (column x 11 + row) x width.
struct Integer_place {
    // One integer field's place in the layout. Because the accessor returns a reference, the same
    // table both sets the value in placed_record and names the value that the offset test expects.
    const char* field;
    size_t offset;
    int16_t& (*at)(R&);
};
// Worked examples of the array rule: load_q2_uniform_span(5) is at 1870 + 4 x 2 = 1878, selection
// slot 20 is at 3092 + 19 x 2 = 3130, and the top and bottom flags lie 22 bytes apart, which is 11
// two-byte elements.
const Integer_place integer_places[] = {
    {"span_count", 123, [](R& r) -> int16_t& { return r.span_count; }},
    {"safety_class_swe", 552, [](R& r) -> int16_t& { return r.safety_class_swe; }},
    {"reliability_class_nor", 554, [](R& r) -> int16_t& { return r.reliability_class_nor; }},
    {"safety_class_fin", 556, [](R& r) -> int16_t& { return r.safety_class_fin; }},
    {"safety_class_den", 558, [](R& r) -> int16_t& { return r.safety_class_den; }},
    {"load_combination_type", 608, [](R& r) -> int16_t& { return r.load_combination_type; }},
    {"psi0_index_q1", 614, [](R& r) -> int16_t& { return r.psi0_index_q1; }},
    {"psi0_index_q2", 616, [](R& r) -> int16_t& { return r.psi0_index_q2; }},
    {"self_weight_on", 622, [](R& r) -> int16_t& { return r.self_weight_on; }},
    {"n_load_g_uniform", 796, [](R& r) -> int16_t& { return r.n_load_g_uniform; }},
    {"n_load_g_trap", 1018, [](R& r) -> int16_t& { return r.n_load_g_trap; }},
    {"n_load_g_point", 1152, [](R& r) -> int16_t& { return r.n_load_g_point; }},
    {"n_load_g_moment", 1286, [](R& r) -> int16_t& { return r.n_load_g_moment; }},
    {"n_load_q1_uniform", 1376, [](R& r) -> int16_t& { return r.n_load_q1_uniform; }},
    {"n_load_q1_trap", 1598, [](R& r) -> int16_t& { return r.n_load_q1_trap; }},
    {"n_load_q1_point", 1732, [](R& r) -> int16_t& { return r.n_load_q1_point; }},
    {"n_load_q1_moment", 1866, [](R& r) -> int16_t& { return r.n_load_q1_moment; }},
    {"load_q2_uniform_span(1)", 1870, [](R& r) -> int16_t& { return r.load_q2_uniform_span[1]; }},
    {"load_q2_uniform_span(5)", 1878, [](R& r) -> int16_t& { return r.load_q2_uniform_span[5]; }},
    {"n_load_q2_uniform", 1904, [](R& r) -> int16_t& { return r.n_load_q2_uniform; }},
    {"load_q2_trap_span(10)", 1926, [](R& r) -> int16_t& { return r.load_q2_trap_span[10]; }},
    {"n_load_q2_trap", 2104, [](R& r) -> int16_t& { return r.n_load_q2_trap; }},
    {"load_q2_point_span(10)", 2126, [](R& r) -> int16_t& { return r.load_q2_point_span[10]; }},
    {"n_load_q2_point", 2216, [](R& r) -> int16_t& { return r.n_load_q2_point; }},
    {"load_q2_moment_span(6)", 2230, [](R& r) -> int16_t& { return r.load_q2_moment_span[6]; }},
    {"n_load_q2_moment", 2288, [](R& r) -> int16_t& { return r.n_load_q2_moment; }},
    {"option_elastic_design", 2390, [](R& r) -> int16_t& { return r.option_elastic_design; }},
    {"ltb_check_off", 2392, [](R& r) -> int16_t& { return r.ltb_check_off; }},
    {"section_closed", 2394, [](R& r) -> int16_t& { return r.section_closed; }},
    {"load_level_option", 2396, [](R& r) -> int16_t& { return r.load_level_option; }},
    {"option_no_flange_buckling", 2402, [](R& r) -> int16_t& { return r.option_no_flange_buckling; }},
    {"option_no_web_buckling", 2404, [](R& r) -> int16_t& { return r.option_no_web_buckling; }},
    {"steel_grade_index", 2418, [](R& r) -> int16_t& { return r.steel_grade_index; }},
    {"top_flange_restrained(1)", 2430, [](R& r) -> int16_t& { return r.top_flange_restrained[1]; }},
    {"bot_flange_restrained(1)", 2452, [](R& r) -> int16_t& { return r.bot_flange_restrained[1]; }},
    {"ltb_k_option_top(5)", 2504, [](R& r) -> int16_t& { return r.ltb_k_option_top[5]; }},
    {"ltb_k_option_bot(5)", 2526, [](R& r) -> int16_t& { return r.ltb_k_option_bot[5]; }},
    {"ltb_restraints_top(2)", 2630, [](R& r) -> int16_t& { return r.ltb_restraints_top[2]; }},
    {"ltb_restraints_bot(2)", 2652, [](R& r) -> int16_t& { return r.ltb_restraints_bot[2]; }},
    {"c_manual_on(3)", 2676, [](R& r) -> int16_t& { return r.c_manual_on[3]; }},
    {"c_typed_bot(3)", 2698, [](R& r) -> int16_t& { return r.c_typed_bot[3]; }},
    {"c_typed_top(3)", 2720, [](R& r) -> int16_t& { return r.c_typed_top[3]; }},
    {"ltb_max_abs_moment", 3000, [](R& r) -> int16_t& { return r.ltb_max_abs_moment; }},
    {"web_stiffener_flag(4)", 3054, [](R& r) -> int16_t& { return r.web_stiffener_flag[4]; }},
    {"end_stiffener_type(4)", 3076, [](R& r) -> int16_t& { return r.end_stiffener_type[4]; }},
    {"end_stiffener_type(10)", 3088, [](R& r) -> int16_t& { return r.end_stiffener_type[10]; }},
    {"section_type", 3090, [](R& r) -> int16_t& { return r.section_type; }},
    {"selection slot 1", 3092, [](R& r) -> int16_t& { return r.selection_slot[0]; }},
    {"selection slot 20", 3130, [](R& r) -> int16_t& { return r.selection_slot[19]; }},
    {"spare integer (general class option)", 3132, [](R& r) -> int16_t& { return r.general_class_option; }},
    {"tube_hot_finished", 3134, [](R& r) -> int16_t& { return r.tube_hot_finished; }},
    {"rhs_upright", 3207, [](R& r) -> int16_t& { return r.rhs_upright; }},
    {"hsq_flange_load_option", 3209, [](R& r) -> int16_t& { return r.hsq_flange_load_option; }},
};

// The same idea as Integer_place, for 4-byte floats.
struct Single_place {
    const char* field;
    size_t offset;
    float& (*at)(R&);
};
// A worked example of the table rule: G uniform (1, span) at 712 puts the table start at 708, so
// (2, q) is at 708 + (1 x 11 + 2) x 4 = 760. span_length(10) is at 129 + 9 x 4 = 165.
const Single_place single_places[] = {
    {"span_length(1)", 129, [](R& r) -> float& { return r.span_length[1]; }},
    {"span_length(10)", 165, [](R& r) -> float& { return r.span_length[10]; }},
    {"user_factor_g_sls_a", 560, [](R& r) -> float& { return r.user_factor_g_sls_a; }},
    {"user_factor_g_sls_b", 564, [](R& r) -> float& { return r.user_factor_g_sls_b; }},
    {"user_factor_g_uls_a", 568, [](R& r) -> float& { return r.user_factor_g_uls_a; }},
    {"user_factor_g_uls_b", 572, [](R& r) -> float& { return r.user_factor_g_uls_b; }},
    {"user_factor_q1_sls_a", 576, [](R& r) -> float& { return r.user_factor_q1_sls_a; }},
    {"user_factor_q1_sls_b", 580, [](R& r) -> float& { return r.user_factor_q1_sls_b; }},
    {"user_factor_q1_uls_a", 584, [](R& r) -> float& { return r.user_factor_q1_uls_a; }},
    {"user_factor_q1_uls_b", 588, [](R& r) -> float& { return r.user_factor_q1_uls_b; }},
    {"user_factor_q2_sls_a", 592, [](R& r) -> float& { return r.user_factor_q2_sls_a; }},
    {"user_factor_q2_sls_b", 596, [](R& r) -> float& { return r.user_factor_q2_sls_b; }},
    {"user_factor_q2_uls_a", 600, [](R& r) -> float& { return r.user_factor_q2_uls_a; }},
    {"user_factor_q2_uls_b", 604, [](R& r) -> float& { return r.user_factor_q2_uls_b; }},
    {"load_factor_g_sls", 672, [](R& r) -> float& { return r.load_factor_g_sls; }},
    {"load_factor_g_610a", 676, [](R& r) -> float& { return r.load_factor_g_610a; }},
    {"load_factor_g_610b", 680, [](R& r) -> float& { return r.load_factor_g_610b; }},
    {"load_factor_q1_sls", 684, [](R& r) -> float& { return r.load_factor_q1_sls; }},
    {"load_factor_q1_610a", 688, [](R& r) -> float& { return r.load_factor_q1_610a; }},
    {"load_factor_q1_610b", 692, [](R& r) -> float& { return r.load_factor_q1_610b; }},
    {"load_factor_q2_sls", 696, [](R& r) -> float& { return r.load_factor_q2_sls; }},
    {"load_factor_q2_610a", 700, [](R& r) -> float& { return r.load_factor_q2_610a; }},
    {"load_factor_q2_610b", 704, [](R& r) -> float& { return r.load_factor_q2_610b; }},
    {"G uniform (1, span)", 712, [](R& r) -> float& { return r.load_g_uniform(1, 0); }},
    {"G uniform (2, q)", 760, [](R& r) -> float& { return r.load_g_uniform(2, 1); }},
    {"G trapezoidal (10, x2)", 1014, [](R& r) -> float& { return r.load_g_trap(10, 4); }},
    {"G point (10, x)", 1148, [](R& r) -> float& { return r.load_g_point(10, 2); }},
    {"G moment (1, M)", 1202, [](R& r) -> float& { return r.load_g_moment(1, 1); }},
    {"Q1 uniform (1, q)", 1336, [](R& r) -> float& { return r.load_q1_uniform(1, 1); }},
    {"Q1 trapezoidal (3, q2)", 1478, [](R& r) -> float& { return r.load_q1_trap(3, 2); }},
    {"Q1 point (10, x)", 1728, [](R& r) -> float& { return r.load_q1_point(10, 2); }},
    {"Q1 moment (10, x)", 1862, [](R& r) -> float& { return r.load_q1_moment(10, 2); }},
    {"load_q2_uniform_q(5)", 1900, [](R& r) -> float& { return r.load_q2_uniform_q[5]; }},
    {"Q2 trapezoidal (1, q1)", 1932, [](R& r) -> float& { return r.load_q2_trap(1, 0); }},
    {"Q2 trapezoidal (10, x2)", 2100, [](R& r) -> float& { return r.load_q2_trap(10, 3); }},
    {"Q2 point (10, x)", 2212, [](R& r) -> float& { return r.load_q2_point(10, 1); }},
    {"Q2 moment (1, M)", 2236, [](R& r) -> float& { return r.load_q2_moment(1, 0); }},
    {"Q2 moment (6, x)", 2284, [](R& r) -> float& { return r.load_q2_moment(6, 1); }},
    {"load_level_z", 2398, [](R& r) -> float& { return r.load_level_z; }},
    {"eta_user", 2406, [](R& r) -> float& { return r.eta_user; }},
    {"gamma_m0_user", 2410, [](R& r) -> float& { return r.gamma_m0_user; }},
    {"gamma_m1_user", 2414, [](R& r) -> float& { return r.gamma_m1_user; }},
    {"steel_fy", 2420, [](R& r) -> float& { return r.steel_fy; }},
    {"steel_e_input", 2424, [](R& r) -> float& { return r.steel_e_input; }},
    {"ltb_k_top(1)", 2542, [](R& r) -> float& { return r.ltb_k_top[1]; }},
    {"ltb_k_bot(1)", 2586, [](R& r) -> float& { return r.ltb_k_bot[1]; }},
    {"c1_manual_bot(5)", 2756, [](R& r) -> float& { return r.c1_manual_bot[5]; }},
    {"c2_manual_bot(5)", 2800, [](R& r) -> float& { return r.c2_manual_bot[5]; }},
    {"c3_manual_bot(5)", 2844, [](R& r) -> float& { return r.c3_manual_bot[5]; }},
    {"c1_manual_top(5)", 2888, [](R& r) -> float& { return r.c1_manual_top[5]; }},
    {"c2_manual_top(5)", 2932, [](R& r) -> float& { return r.c2_manual_top[5]; }},
    {"c3_manual_top(5)", 2976, [](R& r) -> float& { return r.c3_manual_top[5]; }},
    {"web_stiffener_spacing(5)", 3022, [](R& r) -> float& { return r.web_stiffener_spacing[5]; }},
    {"dimension slot 1", 3147, [](R& r) -> float& { return r.dimension_slot[0]; }},
    {"dimension slot 12", 3191, [](R& r) -> float& { return r.dimension_slot[11]; }},
    {"hsq_load_share_pct", 3211, [](R& r) -> float& { return r.hsq_load_share_pct; }},
    {"box_weld_option", 3215, [](R& r) -> float& { return r.box_weld_option; }},
};

// A fixed-width text, with the text placed there. Its length is the number of bytes compared at
// the offset.
struct Text_place {
    const char* field;
    size_t offset;
    std::string& (*at)(R&);
    const char* text;
};
// The project name and the identification each take 60 characters, at 0 and 60. The language code
// follows at 120, and span_count comes after it at 123.
const Text_place fixed_text_places[] = {
    {"project_name", 0, [](R& r) -> std::string& { return r.project_name; },
     "Warehouse 4, roof beams over the loading bay, axes C to F   "},
    {"identification", 60, [](R& r) -> std::string& { return r.identification; },
     "Beam B12, continuous over four supports, level +6.200       "},
    {"language_code", 120, [](R& r) -> std::string& { return r.language_code; }, "Nor"},
    {"annex_code", 549, [](R& r) -> std::string& { return r.annex_code; }, "Swe"},
    {"design_situation", 610, [](R& r) -> std::string& { return r.design_situation; }, "610b"},
    {"general_ident", 3136, [](R& r) -> std::string& { return r.general_ident; }, "Girder7"},
};

// Every field of the tables above set, no two numbers alike; support codes "I" and "F", the other
// variable texts empty.
R placed_record()
{
    R r;
    // Integers count up from 101 and floats from 0.25 in steps of 1. With no two values alike, a
    // field written at the wrong offset reads back as a wrong number instead of a coincidental
    // match.
    int16_t n = 101;
    for (const Integer_place& p : integer_places)
        p.at(r) = n++;
    float v = 0.25f;
    for (const Single_place& p : single_places)
        p.at(r) = v++;
    for (const Text_place& p : fixed_text_places)
        p.at(r) = p.text;
    // One-character support codes keep every later field at the offset given in the tables.
    r.start_support_code = "I";
    r.end_support_code = "F";
    return r;
}

std::vector<uint8_t> text_bytes(const std::string& text)
{
    // This gives a text as raw bytes, so it can be compared with what bytes_at returns.
    return {text.begin(), text.end()};
}

template <typename T, size_t N> void fill(std::array<T, N>& array, T first)
{
    // The cast back to T is needed because adding two int16_t values promotes them to int. For
    // floats it changes nothing.
    for (size_t i = 0; i < N; ++i)
        array[i] = static_cast<T>(first + static_cast<T>(i));
}
template <typename T, size_t Rows, size_t Cols> void fill(Record_table<T, Rows, Cols>& table, T first)
{
    // A table is filled through its element storage, in the same order as the layout: column by
    // column, with 11 rows each.
    fill(table.element, first);
}

// A record with every field set and every array element non-zero, element 0 and the rows the program
// leaves 0 included: five spans, every load list full, a singly symmetric I. The fifteen variable texts
// hold two characters each, 30 in all, the most the record takes.
R full_record()
{
    std::string high_bytes;  // 0x80 .. 0x9F, the five that Windows-1252 leaves unassigned among them
    for (int b = 0x80; b <= 0x9F; ++b)
        high_bytes += static_cast<char>(b);
    R r;
    // Turning the bytes into text of the record's own form lets the round trip show that these
    // bytes, unassigned ones included, are written back unchanged.
    r.project_name = Cp1252_to_utf8(high_bytes) + "\xC3\x98st, grid C\xE2\x80\x93" "F, roof +6.2    ";
    r.identification = "Bjelke B12 \xC3\xA6\xC3\xB8\xC3\xA5 over fire opplegg, kote +6.200 og videre ....";
    r.language_code = "Nor";
    r.span_count = 5;
    fill(r.span_length, 4.5f);
    // Two characters each in the 2 support codes, the 2 spare texts and the 11 span marks. That
    // makes the fifteen texts with 30 characters.
    r.start_support_code = "IF";
    r.end_support_code = "FR";
    r.annex_code = "Uk ";
    r.safety_class_swe = 3;
    r.reliability_class_nor = 2;
    r.safety_class_fin = 1;
    r.safety_class_den = 3;
    r.user_factor_g_sls_a = 1.0f;
    r.user_factor_g_sls_b = 1.01f;
    r.user_factor_g_uls_a = 1.35f;
    r.user_factor_g_uls_b = 1.1475f;
    r.user_factor_q1_sls_a = 1.02f;
    r.user_factor_q1_sls_b = 1.03f;
    r.user_factor_q1_uls_a = 1.05f;
    r.user_factor_q1_uls_b = 1.5f;
    r.user_factor_q2_sls_a = 0.7f;
    r.user_factor_q2_sls_b = 0.71f;
    r.user_factor_q2_uls_a = 1.06f;
    r.user_factor_q2_uls_b = 1.07f;
    r.load_combination_type = 2;
    r.design_situation = "610b";
    r.psi0_index_q1 = 5;
    r.psi0_index_q2 = 8;
    r.self_weight_on = -1;
    r.load_factor_g_sls = 1.0f;
    r.load_factor_g_610a = 1.35f;
    r.load_factor_g_610b = 1.15f;
    r.load_factor_q1_sls = 1.0f;
    r.load_factor_q1_610a = 1.05f;
    r.load_factor_q1_610b = 1.5f;
    r.load_factor_q2_sls = 0.7f;
    r.load_factor_q2_610a = 1.05f;
    r.load_factor_q2_610b = 1.04f;
    fill(r.load_g_uniform, 1.0f);
    r.n_load_g_uniform = 5;
    fill(r.load_g_trap, 2.0f);
    r.n_load_g_trap = 10;
    fill(r.load_g_point, 3.0f);
    r.n_load_g_point = 10;
    fill(r.load_g_moment, -4.0f);
    r.n_load_g_moment = 6;
    fill(r.load_q1_uniform, 5.5f);
    r.n_load_q1_uniform = 5;
    fill(r.load_q1_trap, 6.5f);
    r.n_load_q1_trap = 10;
    fill(r.load_q1_point, 7.5f);
    r.n_load_q1_point = 10;
    fill(r.load_q1_moment, 8.5f);
    r.n_load_q1_moment = 6;
    // The Q2 span arrays are integers, so they are filled as 1, 2, 3 and so on, not with float
    // values.
    fill(r.load_q2_uniform_span, int16_t{1});
    fill(r.load_q2_uniform_q, 9.25f);
    r.n_load_q2_uniform = 5;
    fill(r.load_q2_trap_span, int16_t{2});
    fill(r.load_q2_trap, 10.25f);
    r.n_load_q2_trap = 10;
    fill(r.load_q2_point_span, int16_t{3});
    fill(r.load_q2_point, 11.25f);
    r.n_load_q2_point = 10;
    fill(r.load_q2_moment_span, int16_t{4});
    fill(r.load_q2_moment, -12.25f);
    r.n_load_q2_moment = 6;
    r.spare_text_1 = "s1";
    r.spare_text_2 = "s2";

    r.option_elastic_design = -1;
    r.ltb_check_off = -1;
    r.section_closed = -1;
    r.load_level_option = 4;
    r.load_level_z = 150.4f;
    r.option_no_flange_buckling = -1;
    r.option_no_web_buckling = -1;
    r.eta_user = 1.2f;
    r.gamma_m0_user = 1.05f;
    r.gamma_m1_user = 1.1f;
    r.steel_grade_index = 2;
    r.steel_fy = 355.0f;
    r.steel_e_input = 210000.0f;
    fill(r.top_flange_restrained, int16_t{-11});
    fill(r.bot_flange_restrained, int16_t{-22});
    // s % 10 keeps the digit to one character, so each of the marks is "c" plus one digit. The
    // last one is "c0" again.
    for (size_t s = 0; s < r.span_cantilever_mark.size(); ++s)
        r.span_cantilever_mark[s] = "c" + std::to_string(s % 10);
    fill(r.ltb_k_option_top, int16_t{1});
    fill(r.ltb_k_option_bot, int16_t{2});
    fill(r.ltb_k_top, 0.5f);
    fill(r.ltb_k_bot, 0.7f);
    fill(r.ltb_restraints_top, int16_t{1});
    fill(r.ltb_restraints_bot, int16_t{2});
    fill(r.c_manual_on, int16_t{-33});
    fill(r.c_typed_bot, int16_t{-44});
    fill(r.c_typed_top, int16_t{-55});
    fill(r.c1_manual_bot, 1.1f);
    fill(r.c2_manual_bot, 0.45f);
    fill(r.c3_manual_bot, 0.525f);
    fill(r.c1_manual_top, 1.3f);
    fill(r.c2_manual_top, 0.55f);
    fill(r.c3_manual_top, 0.41f);
    r.ltb_max_abs_moment = -1;
    fill(r.web_stiffener_spacing, 1500.0f);
    fill(r.web_stiffener_flag, int16_t{1});
    fill(r.end_stiffener_type, int16_t{1});
    r.section_type = 22;
    fill(r.selection_slot, int16_t{7});
    r.general_class_option = 3;
    r.tube_hot_finished = 1;
    r.general_ident = "General";
    fill(r.dimension_slot, 600.0f);
    r.rhs_upright = 1;
    r.hsq_flange_load_option = 1;
    r.hsq_load_share_pct = 65.0f;
    r.box_weld_option = 1.0f;
    return r;
}
}

TEST(ProjectRecord, EveryFieldLiesAtItsOffset)
{
    // Encoding returns an empty optional when the record cannot be written, so the ASSERT stops
    // the test before the bytes are dereferenced.
    const auto bytes = Encode_project_record(placed_record());
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), project_record_length);
    int16_t n = 101;
    for (const Integer_place& p : integer_places)
        EXPECT_EQ(i16_at(*bytes, p.offset), n++) << p.field << " at " << p.offset;
    float v = 0.25f;
    for (const Single_place& p : single_places)
        EXPECT_EQ(single_at(*bytes, p.offset), v++) << p.field << " at " << p.offset;
    for (const Text_place& p : fixed_text_places)
        EXPECT_EQ(bytes_at(*bytes, p.offset, strlen(p.text)), text_bytes(p.text)) << p.field;
    // Variable texts: a 16-bit length, then the characters.
    EXPECT_EQ(bytes_at(*bytes, 169, 6), std::vector<uint8_t>({1, 0, 'I', 1, 0, 'F'}));
    // Each spare text is empty, stored as a 2-byte length of zero, so the two take 4 bytes from
    // 2290.
    EXPECT_EQ(bytes_at(*bytes, 2290, 4), repeated(0, 4)) << "two empty spare texts";
    // Eleven zero lengths of 2 bytes each make 22 bytes. Span mark 10's length is therefore at
    // 2472 + 20 = 2492, the offset used in the length test below.
    EXPECT_EQ(bytes_at(*bytes, 2472, 22), repeated(0, 22)) << "eleven empty span marks";
}

TEST(ProjectRecord, ReservedAreasAndPaddingAreZeros)
{
    const auto bytes = Encode_project_record(placed_record());
    ASSERT_TRUE(bytes);
    const struct {
        size_t offset, length;
    } reserved[] = {{175, 374}, {618, 4}, {624, 48}, {2294, 96}, {3143, 4}, {3195, 12},
                    {3219, 1612}, {4831, 200}, {5031, 28}};
    for (const auto& area : reserved)
        EXPECT_EQ(bytes_at(*bytes, area.offset, area.length), repeated(0, area.length)) << "at " << area.offset;
}

TEST(ProjectRecord, ATextNeverSetIsZeroBytesAndReadsBackEmpty)
{
    R r = placed_record();
    r.general_ident.clear();
    const auto bytes = Encode_project_record(r);
    ASSERT_TRUE(bytes);
    // general_ident takes 7 bytes, from 3136 to 3142. The 4 reserved bytes after it bring the next
    // field, dimension slot 1, to 3147.
    EXPECT_EQ(bytes_at(*bytes, 3136, 7), repeated(0, 7));
    EXPECT_EQ(Decode_project_record(*bytes)->general_ident, "");
}

TEST(ProjectRecord, EveryCharacterOfAVariableTextMovesTheLaterFieldsOn)
{
    R r = placed_record();
    // One more character than the layout assumes, so every field after the start code moves on by
    // one byte.
    r.start_support_code = "RR";
    const auto bytes = Encode_project_record(r);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes_at(*bytes, 169, 4), std::vector<uint8_t>({2, 0, 'R', 'R'}));
    EXPECT_EQ(bytes_at(*bytes, 550, 3), text_bytes("Swe")) << "annex_code one byte on";
    EXPECT_EQ(i16_at(*bytes, 3091), r.section_type) << "section_type one byte on";
    // 5031 plus the one extra character gives 5032.
    EXPECT_EQ(Project_fields_length(r), 5032u);
    EXPECT_EQ(Decode_project_record(*bytes), r);
}

TEST(ProjectRecord, ThirtyCharactersOfVariableTextFillTheRecordAndThirtyOneDoNotFit)
{
    R r = full_record();
    // The full record has 30 variable characters, against 2 in the placed one, so 28 more. That
    // gives 5031 + 28 = 5059.
    EXPECT_EQ(Project_fields_length(r), 5059u);
    const auto bytes = Encode_project_record(r);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 5059u);
    // 28 characters more than the file of one-character support codes: box_weld_option at 3215 + 28.
    EXPECT_EQ(single_at(*bytes, 3243), 1.0f);

    // The 31st character makes 5060 bytes. This is past the record, so encoding fails rather than
    // cutting the text short.
    r.span_cantilever_mark[10] += "x";
    EXPECT_EQ(Project_fields_length(r), 5060u);
    EXPECT_FALSE(Encode_project_record(r));
}

TEST(ProjectRecord, ARecordWithEveryFieldSetSurvivesARoundTrip)
{
    const R r = full_record();
    const auto bytes = Encode_project_record(r);
    ASSERT_TRUE(bytes);
    const auto decoded = Decode_project_record(*bytes);
    ASSERT_TRUE(decoded);
    // Equality is checked both ways: the decoded record must equal the original, and encoding it
    // again must give the same bytes.
    EXPECT_TRUE(*decoded == r);
    EXPECT_EQ(Encode_project_record(*decoded), bytes);
    // The 32 bytes 0x80..0x9F at the head of the project name come back as they were.
    for (size_t i = 0; i < 32; ++i)
        EXPECT_EQ((*bytes)[i], 0x80 + i) << "byte " << i;
}

TEST(ProjectRecord, BytesPastTheRecordAreNotRead)
{
    const auto bytes = Encode_project_record(full_record());
    ASSERT_TRUE(bytes);
    std::vector<uint8_t> longer = *bytes;
    // 100 bytes of 0xAA are added after the record. If any of them were read, some field would
    // differ from full_record.
    longer.insert(longer.end(), 100, 0xAA);
    EXPECT_EQ(Decode_project_record(longer), full_record());
}

TEST(ProjectRecord, BytesMissingAtTheEndReadAsZeros)
{
    const R r = placed_record();
    const auto bytes = Encode_project_record(r);
    ASSERT_TRUE(bytes);
    // The model part alone (offsets 0 to 2389).
    const auto decoded = Decode_project_record(bytes_at(*bytes, 0, 2390));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->project_name, r.project_name);
    EXPECT_EQ(decoded->n_load_q2_moment, r.n_load_q2_moment);
    EXPECT_EQ(decoded->option_elastic_design, 0);
    EXPECT_EQ(decoded->section_type, 0);
    EXPECT_EQ(decoded->general_ident, "");
    EXPECT_EQ(decoded->box_weld_option, 0.0f);

    // Empty input decodes to a default record and is not treated as a failure.
    EXPECT_EQ(Decode_project_record({}), R{});
}

TEST(ProjectRecord, ATextLengthThatRunsPastTheRecordIsTheRecordLengthFailure)
{
    const auto good = Encode_project_record(placed_record());
    ASSERT_TRUE(good);
    const struct {
        const char* label;
        // The length is written little-endian, low byte first, as the two assignments in the loop
        // do.
        size_t offset;  // of the 16-bit length
        uint16_t length;
        bool fits;
    } cases[] = {
        // The last span mark is the last variable text: a longer one takes the bytes after it as its
        // characters and moves every later field on, so that the fields end at 5031 + L.
        {"span mark 10 of 28 characters, the fields ending at 5059", 2492, 28, true},
        {"span mark 10 of 29 characters, the fields ending at 5060", 2492, 29, false},
        {"span mark 10 of 0xFFFF characters", 2492, 0xFFFF, false},
        {"start code of 5000 characters", 169, 5000, false},
        {"spare text of 0x8000 characters", 2290, 0x8000, false},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> bytes = *good;
        bytes[c.offset] = static_cast<uint8_t>(c.length & 0xFF);
        bytes[c.offset + 1] = static_cast<uint8_t>(c.length >> 8);
        EXPECT_EQ(Decode_project_record(bytes).has_value(), c.fits) << c.label;
    }
}

// Each part's finiteness is checked on its own. A Q2 moment belongs to the model part only, and
// steel_e_input to the steel part only.
TEST(ProjectRecord, AnInfinityOrANaNIsFoundInItsPart)
{
    R r = full_record();
    EXPECT_TRUE(Project_part_singles_finite(r, Project_part::model));
    EXPECT_TRUE(Project_part_singles_finite(r, Project_part::steel));
    r.load_q2_moment(6, 1) = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Project_part_singles_finite(r, Project_part::model));
    EXPECT_TRUE(Project_part_singles_finite(r, Project_part::steel));
    // r is reset to a full record here, so the NaN set above does not carry over into the steel
    // check.
    r = full_record();
    r.steel_e_input = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(Project_part_singles_finite(r, Project_part::model));
    EXPECT_FALSE(Project_part_singles_finite(r, Project_part::steel));
}
