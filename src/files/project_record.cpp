// The project record's field table, walked alike by the encoder, the decoder and the length count. The
// offsets follow from the order and the sizes; with one-character support codes and the other variable
// texts empty (every file the program writes) the model part starts at 0 and the steel part at 2390.
#include "files/project_record.h"

#include <cmath>
#include <span>
#include <type_traits>
#include <variant>

#include "platform/record_codec.h"

namespace {
using Elements = std::variant<std::span<int16_t>, std::span<float>, std::span<std::string>>;

// Gives a lone member a one-element view, so the table walks a scalar field as an array of one and
// all three walkers need only one loop shape.
template <typename T> std::span<T> as_span(T& value)
{
    return {&value, 1};
}
// A std::array is viewed whole, element 0 first, which is the order its elements take in the file.
template <typename T, size_t N> std::span<T> as_span(std::array<T, N>& array)
{
    return array;
}
// A Record_table is viewed through its flat storage, so its elements go out column after column
// exactly as that storage holds them.
template <typename T, size_t Rows, size_t Cols> std::span<T> as_span(Record_table<T, Rows, Cols>& table)
{
    return table.element;
}

// Binds one member pointer into a plain function that returns a typed view of that member in
// whichever record it is given; the table keeps a pointer to this instantiation, so one static
// table serves every record.
template <auto member> Elements elements_of(Project_record& record)
{
    return as_span(record.*member);
}

// The kind picks the width and encoding of each element: integer 2 bytes, single 4 bytes, a fixed
// text its stated length, a variable text a length prefix plus its characters, a reserved area a
// count of bytes with no member.
enum class Kind { integer, single, fixed_text, variable_text, reserved };

struct Project_field {
    Kind kind;
    size_t length;  // characters of a fixed text, bytes of a reserved area
    // Null only for reserved areas; no walker calls it for a reserved field.
    Elements (*elements)(Project_record&);
};

// An integer or single field, or an array of them, by the member's type.
template <auto member> Project_field number()
{
    using Element = typename decltype(as_span(std::declval<Project_record&>().*member))::element_type;
    // Rejects at compile time any member given to number() whose elements are neither int16_t nor
    // float.
    static_assert(std::is_same_v<Element, int16_t> || std::is_same_v<Element, float>);
    // The length stays 0 because a number's width follows from its kind alone.
    return {std::is_same_v<Element, int16_t> ? Kind::integer : Kind::single, 0, &elements_of<member>};
}
template <auto member> Project_field fixed_text(size_t length)
{
    return {Kind::fixed_text, length, &elements_of<member>};
}
template <auto member> Project_field variable_text()
{
    return {Kind::variable_text, 0, &elements_of<member>};
}
// A reserved area has no member, so every walker skips its bytes by length and never reaches its
// elements.
Project_field reserved(size_t bytes)
{
    return {Kind::reserved, bytes, nullptr};
}

using R = Project_record;

// The file's fields in the file's order, each named by the record's member, whose type gives its width and
// array shape (an array lays its elements one after the other, element 0 first); nothing else fixes an
// offset.
const std::vector<Project_field>& model_part_fields()
{
    // Built once on the first call and shared by every later walk; the order of the entries alone
    // sets each field's offset.
    static const std::vector<Project_field> fields = {
        fixed_text<&R::project_name>(60),
        fixed_text<&R::identification>(60),
        fixed_text<&R::language_code>(3),
        number<&R::span_count>(),
        number<&R::span_length>(),
        variable_text<&R::start_support_code>(),
        variable_text<&R::end_support_code>(),
        reserved(22),
        reserved(352),
        fixed_text<&R::annex_code>(3),
        number<&R::safety_class_swe>(),
        number<&R::reliability_class_nor>(),
        number<&R::safety_class_fin>(),
        number<&R::safety_class_den>(),
        number<&R::user_factor_g_sls_a>(),
        number<&R::user_factor_g_sls_b>(),
        number<&R::user_factor_g_uls_a>(),
        number<&R::user_factor_g_uls_b>(),
        number<&R::user_factor_q1_sls_a>(),
        number<&R::user_factor_q1_sls_b>(),
        number<&R::user_factor_q1_uls_a>(),
        number<&R::user_factor_q1_uls_b>(),
        number<&R::user_factor_q2_sls_a>(),
        number<&R::user_factor_q2_sls_b>(),
        number<&R::user_factor_q2_uls_a>(),
        number<&R::user_factor_q2_uls_b>(),
        number<&R::load_combination_type>(),
        fixed_text<&R::design_situation>(4),
        number<&R::psi0_index_q1>(),
        number<&R::psi0_index_q2>(),
        reserved(4),
        number<&R::self_weight_on>(),
        reserved(48),
        number<&R::load_factor_g_sls>(),
        number<&R::load_factor_g_610a>(),
        number<&R::load_factor_g_610b>(),
        number<&R::load_factor_q1_sls>(),
        number<&R::load_factor_q1_610a>(),
        number<&R::load_factor_q1_610b>(),
        number<&R::load_factor_q2_sls>(),
        number<&R::load_factor_q2_610a>(),
        number<&R::load_factor_q2_610b>(),
        number<&R::load_g_uniform>(),
        number<&R::n_load_g_uniform>(),
        number<&R::load_g_trap>(),
        number<&R::n_load_g_trap>(),
        number<&R::load_g_point>(),
        number<&R::n_load_g_point>(),
        number<&R::load_g_moment>(),
        number<&R::n_load_g_moment>(),
        number<&R::load_q1_uniform>(),
        number<&R::n_load_q1_uniform>(),
        number<&R::load_q1_trap>(),
        number<&R::n_load_q1_trap>(),
        number<&R::load_q1_point>(),
        number<&R::n_load_q1_point>(),
        number<&R::load_q1_moment>(),
        number<&R::n_load_q1_moment>(),
        number<&R::load_q2_uniform_span>(),
        number<&R::load_q2_uniform_q>(),
        number<&R::n_load_q2_uniform>(),
        number<&R::load_q2_trap_span>(),
        number<&R::load_q2_trap>(),
        number<&R::n_load_q2_trap>(),
        number<&R::load_q2_point_span>(),
        number<&R::load_q2_point>(),
        number<&R::n_load_q2_point>(),
        number<&R::load_q2_moment_span>(),
        number<&R::load_q2_moment>(),
        number<&R::n_load_q2_moment>(),
        variable_text<&R::spare_text_1>(),
        variable_text<&R::spare_text_2>(),
        reserved(96),
    };
    // Returned by reference, so no walk copies the table.
    return fields;
}

const std::vector<Project_field>& steel_part_fields()
{
    // Begins where the model part's last field ends; the two parts sit one after the other with
    // nothing between them.
    static const std::vector<Project_field> fields = {
        number<&R::option_elastic_design>(),
        number<&R::ltb_check_off>(),
        number<&R::section_closed>(),
        number<&R::load_level_option>(),
        number<&R::load_level_z>(),
        number<&R::option_no_flange_buckling>(),
        number<&R::option_no_web_buckling>(),
        number<&R::eta_user>(),
        number<&R::gamma_m0_user>(),
        number<&R::gamma_m1_user>(),
        number<&R::steel_grade_index>(),
        number<&R::steel_fy>(),
        number<&R::steel_e_input>(),
        number<&R::top_flange_restrained>(),
        number<&R::bot_flange_restrained>(),
        variable_text<&R::span_cantilever_mark>(),
        number<&R::ltb_k_option_top>(),
        number<&R::ltb_k_option_bot>(),
        number<&R::ltb_k_top>(),
        number<&R::ltb_k_bot>(),
        number<&R::ltb_restraints_top>(),
        number<&R::ltb_restraints_bot>(),
        number<&R::c_manual_on>(),
        number<&R::c_typed_bot>(),
        number<&R::c_typed_top>(),
        number<&R::c1_manual_bot>(),
        number<&R::c2_manual_bot>(),
        number<&R::c3_manual_bot>(),
        number<&R::c1_manual_top>(),
        number<&R::c2_manual_top>(),
        number<&R::c3_manual_top>(),
        number<&R::ltb_max_abs_moment>(),
        number<&R::web_stiffener_spacing>(),
        number<&R::web_stiffener_flag>(),
        number<&R::end_stiffener_type>(),
        number<&R::section_type>(),
        number<&R::selection_slot>(),
        number<&R::general_class_option>(),
        number<&R::tube_hot_finished>(),
        fixed_text<&R::general_ident>(7),
        reserved(4),
        number<&R::dimension_slot>(),
        reserved(12),
        number<&R::rhs_upright>(),
        number<&R::hsq_flange_load_option>(),
        number<&R::hsq_load_share_pct>(),
        number<&R::box_weld_option>(),
        reserved(1612),
        // Two spare texts of 100 characters that no version has set: zero bytes.
        reserved(100),
        reserved(100),
    };
    return fields;
}

const std::vector<Project_field>& part_fields(Project_part part)
{
    // Each Project_part value maps to its own table.
    switch (part) {
    case Project_part::model:
        return model_part_fields();
    case Project_part::steel:
        return steel_part_fields();
    }
    // Reached only for a value outside the enumeration; it yields the model table so that a
    // reference is always returned.
    return model_part_fields();
}

template <typename Visit> void for_each_field(Visit visit)
{
    // Model part first, then steel part: the encoder, the decoder and the length count all walk
    // this single order, which keeps their offsets in step.
    for (Project_part part : {Project_part::model, Project_part::steel})
        for (const Project_field& field : part_fields(part))
            visit(field);
}

template <typename T> std::span<T> elements(const Project_field& field, Project_record& record)
{
    // The field's kind must match its member's element type, since std::get throws
    // std::bad_variant_access otherwise; number() settles this for numbers by its static_assert.
    return std::get<std::span<T>>(field.elements(record));
}

// Gives the bytes one field takes in the file, derived from the record's own elements so that
// variable texts count their real length.
size_t field_bytes(const Project_field& field, Project_record& record)
{
    switch (field.kind) {
    case Kind::integer:
        // Two bytes per integer; a Span_integers array of 11 takes 22.
        return 2 * elements<int16_t>(field, record).size();
    case Kind::single:
        return 4 * elements<float>(field, record).size();
    case Kind::fixed_text:
        // Every element takes the full fixed length whatever its content: the 11 by 2 load tables
        // have no text, but a 60-character name takes 60 bytes even when shorter.
        return field.length * elements<std::string>(field, record).size();
    case Kind::variable_text: {
        size_t bytes = 0;
        for (const std::string& text : elements<std::string>(field, record))
            bytes += 2 + Utf8_to_cp1252(text).size();
        return bytes;
    }
    case Kind::reserved:
        return field.length;
    }
    // Reached only for a kind outside the enumeration.
    return 0;
}

void encode_field(const Project_field& field, Project_record& record, Record_writer& writer)
{
    switch (field.kind) {
    case Kind::integer:
        for (int16_t v : elements<int16_t>(field, record))
            writer.put_i16(v);
        return;
    case Kind::single:
        for (float v : elements<float>(field, record))
            writer.put_single(v);
        return;
    case Kind::fixed_text:
        for (const std::string& text : elements<std::string>(field, record)) {
            // An empty text is passed over as a reserved area is, never handed to put_fixed_text.
            if (text.empty())
                writer.seek(writer.position() + field.length);  // never set: zero bytes
            else
                writer.put_fixed_text(text, field.length);
        }
        return;
    case Kind::variable_text:
        for (const std::string& text : elements<std::string>(field, record))
            writer.put_var_text(text);
        return;
    case Kind::reserved:
        // Only the position moves; the bytes of the area stay as the writer holds them.
        writer.seek(writer.position() + field.length);
        return;
    }
}

void decode_field(const Project_field& field, Project_record& record, Record_reader& reader)
{
    switch (field.kind) {
    case Kind::integer:
        // The views point into the record, so each value read lands in its member in place.
        for (int16_t& v : elements<int16_t>(field, record))
            v = reader.i16();
        return;
    case Kind::single:
        for (float& v : elements<float>(field, record))
            v = reader.single();
        return;
    case Kind::fixed_text:
        for (std::string& text : elements<std::string>(field, record))
            text = reader.fixed_text(field.length);
        return;
    case Kind::variable_text:
        for (std::string& text : elements<std::string>(field, record))
            text = reader.var_text();
        return;
    case Kind::reserved:
        // Skipping does not check the end of the buffer, which is why the position is checked
        // after the walk.
        reader.seek(reader.position() + field.length);
        return;
    }
}
}

// Sums the field bytes of both parts; texts of more characters raise the total by one byte each,
// while numbers and fixed texts add a constant.
size_t Project_fields_length(const Project_record& record)
{
    Project_record walked = record;  // the table reaches the fields through writable views
    size_t bytes = 0;
    for_each_field([&](const Project_field& field) { bytes += field_bytes(field, walked); });
    return bytes;
}

std::optional<std::vector<uint8_t>> Encode_project_record(const Project_record& record)
{
    // Checked before any byte is written, so a record that does not fit yields no value rather
    // than a truncated buffer.
    if (Project_fields_length(record) > project_record_length)
        return std::nullopt;
    // The walk needs writable views, so it runs on a copy; the caller's record is left as it was.
    Project_record walked = record;
    // Sized to the whole record, so the bytes after the last field are part of what is returned.
    Record_writer writer(project_record_length);
    for_each_field([&](const Project_field& field) { encode_field(field, walked, writer); });
    return writer.bytes();
}

std::optional<Project_record> Decode_project_record(const std::vector<uint8_t>& bytes)
{
    Project_record record;
    // Bounded at project_record_length, so bytes after the record are never reached, whatever the
    // buffer's size.
    Record_reader reader(bytes, project_record_length);
    // Fills a default record field by field; variable texts follow their stated lengths, so a long
    // stated length moves every later field.
    for_each_field([&](const Project_field& field) { decode_field(field, record, reader); });
    // A reserved area is passed over without reading, so the end of the fields is checked as well.
    if (reader.overrun() || reader.position() > project_record_length)
        return std::nullopt;
    // Returned only when every field, reserved areas included, ended within the record.
    return record;
}

// Walks one part's table alone and returns at its first infinity or NaN; integers and texts are
// not looked at, and a part with no singles passes.
bool Project_part_singles_finite(const Project_record& record, Project_part part)
{
    // Copied for the same reason as in the length count: the views the table yields are writable.
    Project_record walked = record;
    for (const Project_field& field : part_fields(part))
        if (field.kind == Kind::single)
            for (float v : elements<float>(field, walked))
                if (!std::isfinite(v))
                    return false;
    return true;
}
