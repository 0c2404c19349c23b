// The defaults record: one table of fields, walked by the writer and the reader alike.
#include "files/defaults_file.h"

#include <cmath>
#include <filesystem>
#include <iterator>
#include <optional>
#include <utility>
#include <variant>

#include "files/design_basis_bounds.h"
#include "model/model.h"
#include "platform/config_folder.h"
#include "platform/messages.h"
#include "platform/record_codec.h"

namespace {
// The modulus is kept as entered (a double) and stored as a single.
struct Modulus {
    double* value;
};
using Target = std::variant<std::string*, float*, int16_t*, Modulus>;

struct Defaults_field {
    size_t offset;
    Target target;
};

constexpr size_t code_length = 3;

const std::vector<Defaults_field>& defaults_fields()
{
    static const std::vector<Defaults_field> fields = {
        {0, &language_code},
        {3, &annex_code},
        {6, &eta_user},
        {10, &gamma_m0_user},
        {14, &gamma_m1_user},
        {18, &steel_grade_index},
        {20, &steel_fy},
        {24, Modulus{&steel_e_input}},
        {28, &psi0_index_q1},
        {30, &psi0_index_q2},
        {32, &safety_class_swe},
        {34, &reliability_class_nor},
        {36, &safety_class_fin},
        {38, &safety_class_den},
        {40, &user_factor_g_sls_a},
        {44, &user_factor_g_sls_b},
        {48, &user_factor_g_uls_a},
        {52, &user_factor_g_uls_b},
        {56, &user_factor_q1_sls_a},
        {60, &user_factor_q1_sls_b},
        {64, &user_factor_q1_uls_a},
        {68, &user_factor_q1_uls_b},
        {72, &user_factor_q2_sls_a},
        {76, &user_factor_q2_sls_b},
        {80, &user_factor_q2_uls_a},
        {84, &user_factor_q2_uls_b},
    };
    return fields;
}

// The ranges the setup dialog's fields accept, compared in single precision as the fields compare them; a
// value that is not finite fails every one of them.
bool within(float v, float low, float high)
{
    return std::isfinite(v) && v >= low && v <= high;
}

bool above(float v, float low)
{
    return std::isfinite(v) && v > low;
}

bool index_within(int16_t v, int low, int high)
{
    return v >= low && v <= high;
}

// A design basis the setup dialog could have saved: every value in the range its field accepts (a NaN
// factor once left every span "n/v" with results marked current, and user ULS factors of 0 showed every span
// "0.00" in green). The grade index is checked against the material table once it is read.
bool usable_settings()
{
    const float user_factors[] = {user_factor_g_sls_a,  user_factor_g_sls_b,  user_factor_g_uls_a,
                                  user_factor_g_uls_b,  user_factor_q1_sls_a, user_factor_q1_sls_b,
                                  user_factor_q1_uls_a, user_factor_q1_uls_b, user_factor_q2_sls_a,
                                  user_factor_q2_sls_b, user_factor_q2_uls_a, user_factor_q2_uls_b};
    for (const float factor : user_factors)
        if (!above(factor, min_user_load_factor))
            return false;
    const float e = static_cast<float>(steel_e_input);
    return (language_code == "Eng" || language_code == "Nor") && Known_annex_code(annex_code) &&
           within(eta_user, 1.0f, 1.2f) && within(gamma_m0_user, 0.5f, 1.5f) && within(gamma_m1_user, 0.5f, 1.5f) &&
           within(steel_fy, 50.0f, 2000.0f) && std::isfinite(e) && e >= 1000.0f &&
           index_within(psi0_index_q1, 0, max_psi0_index) && index_within(psi0_index_q2, 0, max_psi0_index) &&
           index_within(safety_class_swe, 1, max_safety_class) && index_within(safety_class_fin, 1, max_safety_class) &&
           index_within(safety_class_den, 1, max_safety_class) &&
           index_within(reliability_class_nor, 1, max_reliability_class_nor) &&
           index_within(steel_grade_index, 0, static_cast<int>(std::size(steel_grade_name)) - 1);
}

// The record of a regular file of exactly one record's length, read without reading more than one byte past
// it: a file of another length, a folder or a FIFO in its place (whose reading would wait for a writer) is
// refused at once, however large. nullopt with `missing` set when there is no file.
std::optional<std::vector<uint8_t>> read_one_record(const std::string& path, bool& missing)
{
    File_head head = Read_regular_file_head(path, defaults_record_length + 1);
    missing = head.outcome == File_head::Outcome::missing;
    if (head.outcome != File_head::Outcome::read || head.bytes.size() != defaults_record_length)
        return std::nullopt;
    return std::move(head.bytes);
}

void report_write_failure()
{
    Show_message("Error occurred trying to Use write Zolm_EC3_defaultdata  , please retry.", "", Msg_icon::warning);
}

void report_unreadable()
{
    Show_message("Error occurred trying to Use open Zolm_Ec3_defaultdata  , please retry.", "", Msg_icon::warning);
}
}

std::string Defaults_file_user_path()
{
    return (std::filesystem::path(User_config_folder()) / defaults_file_name).string();
}

std::string Defaults_file_shipped_path()
{
    return (std::filesystem::path(program_folder) / defaults_file_name).string();
}

std::vector<uint8_t> Encode_defaults_record()
{
    Record_writer writer(defaults_record_length);
    for (const Defaults_field& field : defaults_fields()) {
        writer.seek(field.offset);
        if (auto* text = std::get_if<std::string*>(&field.target))
            writer.put_fixed_text(**text, code_length);
        else if (auto* single = std::get_if<float*>(&field.target))
            writer.put_single(**single);
        else if (auto* integer = std::get_if<int16_t*>(&field.target))
            writer.put_i16(**integer);
        else
            writer.put_single(static_cast<float>(*std::get<Modulus>(field.target).value));
    }
    return writer.bytes();
}

bool Decode_defaults_record(const std::vector<uint8_t>& record)
{
    if (record.size() != defaults_record_length)
        return false;
    const Program_state program_before = program_state;
    const Annex_state annex_before = annex_state;
    const Section_input_state section_before = section_input_state;
    Record_reader reader(record, defaults_record_length);
    for (const Defaults_field& field : defaults_fields()) {
        reader.seek(field.offset);
        if (auto* text = std::get_if<std::string*>(&field.target))
            **text = reader.fixed_text(code_length);
        else if (auto* single = std::get_if<float*>(&field.target))
            **single = reader.single();
        else if (auto* integer = std::get_if<int16_t*>(&field.target))
            **integer = reader.i16();
        else
            *std::get<Modulus>(field.target).value = reader.single();
    }
    // A field past the record's end read as zeros: the record is not the one the table describes.
    if (!reader.overrun() && usable_settings())
        return true;
    program_state = program_before;
    annex_state = annex_before;
    section_input_state = section_before;
    return false;
}

void Set_shipped_defaults()
{
    language_code = "Eng";
    annex_code = "Euc";
    eta_user = 1.2f;
    gamma_m0_user = 1.0f;
    gamma_m1_user = 1.0f;
    steel_grade_index = 2;  // S355 in the shipped material table
    steel_fy = 355.0f;
    steel_e_input = 210000.0;
    psi0_index_q1 = 5;  // 0.7
    psi0_index_q2 = 5;
    safety_class_swe = 3;
    reliability_class_nor = 2;
    safety_class_fin = 2;
    safety_class_den = 2;
    // The recommended factors of EN 1990 with psi0 = 0.7: 6.10a = 1.35 G + 1.5 x 0.7 Q1 + 1.5 x 0.7 Q2,
    // 6.10b = 0.85 x 1.35 G + 1.5 Q1 + 1.5 x 0.7 Q2; SLS G + Q1 + 0.7 Q2.
    user_factor_g_sls_a = 1.0f;
    user_factor_g_sls_b = 1.0f;
    user_factor_g_uls_a = 1.35f;
    user_factor_g_uls_b = 1.1475f;
    user_factor_q1_sls_a = 1.0f;
    user_factor_q1_sls_b = 1.0f;
    user_factor_q1_uls_a = 1.05f;
    user_factor_q1_uls_b = 1.5f;
    user_factor_q2_sls_a = 0.7f;
    user_factor_q2_sls_b = 0.7f;
    user_factor_q2_uls_a = 1.05f;
    user_factor_q2_uls_b = 1.05f;
}

Defaults_reading Read_defaults_file()
{
    bool missing = false;
    const auto user = read_one_record(Defaults_file_user_path(), missing);
    if (user && Decode_defaults_record(*user))
        return {Defaults_origin::user_file, false};
    // A missing user file is no error: the user never saved settings.
    const bool reported = !missing;
    if (reported)
        report_unreadable();
    const auto shipped = read_one_record(Defaults_file_shipped_path(), missing);
    if (shipped && Decode_defaults_record(*shipped))
        return {Defaults_origin::shipped_file, reported};
    // A broken installation: the settings of the shipped record, compiled in.
    if (!reported)
        report_unreadable();
    Set_shipped_defaults();
    return {Defaults_origin::built_in, true};
}

bool Refuse_defaults_grade_outside_table(const Defaults_reading& reading)
{
    // No table (reported on its own), or a grade the table has: nothing to refuse.
    if (reading.origin == Defaults_origin::built_in || steel_grade_last < 0 ||
        (steel_grade_index >= 0 && steel_grade_index <= steel_grade_last))
        return false;
    if (!reading.reported)
        report_unreadable();
    Set_shipped_defaults();
    return true;
}

void Write_defaults_file()
{
    const std::string path = Defaults_file_user_path();
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (ec || !Write_file_bytes_atomic(path, Encode_defaults_record()))
        report_write_failure();
}

void Save_defaults_file()
{
    const bool grade_in_table = steel_grade_last < 0 || steel_grade_index <= steel_grade_last;
    if (usable_settings() && grade_in_table)
        Write_defaults_file();
    else
        report_write_failure();
}
