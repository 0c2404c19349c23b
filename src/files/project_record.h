// The project record: one whole project as a project file holds it (one record of 5059 bytes at position 0,
// no header), and its codec. The writers fill a Project_record from the model, the readers take the model
// back from one; the codec turns a record into the file's bytes and back.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

constexpr size_t project_record_length = 5059;

// A two-index array (0..Rows-1, 0..Cols-1) as the file lays it out: column after column, the first index
// varying fastest. A load table holds load j in row j; row 0 is stored like the others and stays 0.
template <typename T, size_t Rows, size_t Cols> struct Record_table {
    std::array<T, Rows * Cols> element{};

    T& operator()(size_t row, size_t col) { return element[col * Rows + row]; }
    T operator()(size_t row, size_t col) const { return element[col * Rows + row]; }
    bool operator==(const Record_table&) const = default;
};

// Per-span arrays hold span s (1..5) at index s of 0..10.
constexpr size_t record_span_indexes = 11;
using Span_integers = std::array<int16_t, record_span_indexes>;  // flags among them: -1 / 0
using Span_singles = std::array<float, record_span_indexes>;

// Load tables of G and Q1: column 0 the span number as a single (2.0 for span 2), then the values:
// uniform q (kN/m); trapezoidal q1, q2 (kN/m), x1, x2 (m); point P (kN), x (m); moment M (kNm), x (m).
using G_q1_uniform_table = Record_table<float, 11, 2>;
using G_q1_trap_table = Record_table<float, 11, 5>;
using G_q1_concentrated_table = Record_table<float, 11, 3>;  // point and moment loads

// Field by field, in the file's order; the field table of project_record.cpp gives each its place. Texts
// are UTF-8 here and Windows-1252 in the file. A fixed text holds exactly what the file holds: empty when
// never set (zero bytes), else its full length (the writers pad it), so that it reads back as it was.
// Flags are 16-bit -1 / 0. Reserved areas and the padding after the fields are not kept: they are always
// written as zeros.
struct Project_record {
    // Model part: beam, supports, design basis, loads.
    std::string project_name;    // fixed text of 60
    std::string identification;  // fixed text of 60
    std::string language_code;   // fixed text of 3
    int16_t span_count = 0;
    Span_singles span_length{};      // m
    std::string start_support_code;  // variable text: "F", "R" or "I"
    std::string end_support_code;    // variable text
    std::string annex_code;          // fixed text of 3
    int16_t safety_class_swe = 0;
    int16_t reliability_class_nor = 0;
    int16_t safety_class_fin = 0;
    int16_t safety_class_den = 0;
    float user_factor_g_sls_a = 0;
    float user_factor_g_sls_b = 0;
    float user_factor_g_uls_a = 0;
    float user_factor_g_uls_b = 0;
    float user_factor_q1_sls_a = 0;
    float user_factor_q1_sls_b = 0;
    float user_factor_q1_uls_a = 0;
    float user_factor_q1_uls_b = 0;
    float user_factor_q2_sls_a = 0;
    float user_factor_q2_sls_b = 0;
    float user_factor_q2_uls_a = 0;
    float user_factor_q2_uls_b = 0;
    int16_t load_combination_type = 0;
    std::string design_situation;  // fixed text of 4
    int16_t psi0_index_q1 = 0;
    int16_t psi0_index_q2 = 0;
    int16_t self_weight_on = 0;  // flag
    float load_factor_g_sls = 0;
    float load_factor_g_610a = 0;
    float load_factor_g_610b = 0;
    float load_factor_q1_sls = 0;
    float load_factor_q1_610a = 0;
    float load_factor_q1_610b = 0;
    float load_factor_q2_sls = 0;
    float load_factor_q2_610a = 0;
    float load_factor_q2_610b = 0;
    G_q1_uniform_table load_g_uniform;
    int16_t n_load_g_uniform = 0;
    G_q1_trap_table load_g_trap;
    int16_t n_load_g_trap = 0;
    G_q1_concentrated_table load_g_point;
    int16_t n_load_g_point = 0;
    G_q1_concentrated_table load_g_moment;
    int16_t n_load_g_moment = 0;
    G_q1_uniform_table load_q1_uniform;
    int16_t n_load_q1_uniform = 0;
    G_q1_trap_table load_q1_trap;
    int16_t n_load_q1_trap = 0;
    G_q1_concentrated_table load_q1_point;
    int16_t n_load_q1_point = 0;
    G_q1_concentrated_table load_q1_moment;
    int16_t n_load_q1_moment = 0;
    // Q2 keeps its span numbers as integers in arrays of their own; its tables hold the values alone.
    std::array<int16_t, 6> load_q2_uniform_span{};
    std::array<float, 6> load_q2_uniform_q{};
    int16_t n_load_q2_uniform = 0;
    std::array<int16_t, 11> load_q2_trap_span{};
    Record_table<float, 11, 4> load_q2_trap;
    int16_t n_load_q2_trap = 0;
    std::array<int16_t, 11> load_q2_point_span{};
    Record_table<float, 11, 2> load_q2_point;
    int16_t n_load_q2_point = 0;
    std::array<int16_t, 7> load_q2_moment_span{};
    Record_table<float, 7, 2> load_q2_moment;
    int16_t n_load_q2_moment = 0;
    std::string spare_text_1;  // variable text, empty
    std::string spare_text_2;  // variable text, empty

    // Steel part: steel, buckling and stiffener options, section.
    int16_t option_elastic_design = 0;  // flag
    int16_t ltb_check_off = 0;          // flag
    int16_t section_closed = 0;         // flag
    int16_t load_level_option = 0;
    float load_level_z = 0;                 // mm
    int16_t option_no_flange_buckling = 0;  // flag
    int16_t option_no_web_buckling = 0;     // flag
    float eta_user = 0;
    float gamma_m0_user = 0;
    float gamma_m1_user = 0;
    int16_t steel_grade_index = 0;
    float steel_fy = 0;       // N/mm2
    float steel_e_input = 0;  // N/mm2
    Span_integers top_flange_restrained{};  // flags
    Span_integers bot_flange_restrained{};  // flags
    std::array<std::string, record_span_indexes> span_cantilever_mark;  // variable texts
    Span_integers ltb_k_option_top{};
    Span_integers ltb_k_option_bot{};
    Span_singles ltb_k_top{};
    Span_singles ltb_k_bot{};
    Span_integers ltb_restraints_top{};
    Span_integers ltb_restraints_bot{};
    Span_integers c_manual_on{};  // flags
    Span_integers c_typed_bot{};  // flags
    Span_integers c_typed_top{};  // flags
    Span_singles c1_manual_bot{};
    Span_singles c2_manual_bot{};
    Span_singles c3_manual_bot{};
    Span_singles c1_manual_top{};
    Span_singles c2_manual_top{};
    Span_singles c3_manual_top{};
    int16_t ltb_max_abs_moment = 0;  // flag
    Span_singles web_stiffener_spacing{};  // mm
    Span_integers web_stiffener_flag{};
    Span_integers end_stiffener_type{};
    int16_t section_type = 0;
    std::array<int16_t, 20> selection_slot{};  // slot k at index k - 1 (files/section_slots.h)
    // A spare integer in files of the general section's first layout (always 0 there); now the class
    // option (1 or 3) of a general section.
    int16_t general_class_option = 0;
    int16_t tube_hot_finished = 0;
    std::string general_ident;                 // fixed text of 7
    std::array<float, 12> dimension_slot{};    // slot k at index k - 1 (files/section_slots.h)
    int16_t rhs_upright = 0;
    int16_t hsq_flange_load_option = 0;
    float hsq_load_share_pct = 0;
    float box_weld_option = 0;  // 0.0 or 1.0

    bool operator==(const Project_record&) const = default;
};

enum class Project_part { model, steel };

// The bytes the fields take: 5029 and one byte per character of the fifteen variable texts (the two
// support codes, two spare texts, eleven span marks). A record whose fields take more than
// project_record_length cannot be stored; a file shorter than this does not hold the whole record.
size_t Project_fields_length(const Project_record& record);

// The record as the file holds it: exactly project_record_length bytes, the fields from offset 0, zeros in
// the reserved areas and after the fields. No value when the fields do not fit (variable texts of more
// than 30 characters together): the record-length failure, which the caller reports; nothing is written.
[[nodiscard]] std::optional<std::vector<uint8_t>> Encode_project_record(const Project_record& record);

// The record from a file's bytes, field by field, following the stated length of every variable text.
// Bytes missing at the end of a short buffer read as zeros; bytes past project_record_length are never
// read. No value when a stated text length runs past the record: the record-length failure.
[[nodiscard]] std::optional<Project_record> Decode_project_record(const std::vector<uint8_t>& bytes);

// True when every single of the part is a number: an infinity or a NaN in a file makes it unreadable.
[[nodiscard]] bool Project_part_singles_finite(const Project_record& record, Project_part part);
