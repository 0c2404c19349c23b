// Finding a value of a project record that is no finite number, and the message that names it.
#include "files/nonfinite_project_value.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "annex/setup_dialog_controls.h"
#include "app/main_window_captions.h"
#include "files/grid_load_rows.h"
#include "files/record_loads.h"
#include "model/annex_settings.h"
#include "model/beam.h"
#include "model/program_state.h"
#include "platform/invariant.h"

namespace {
using R = Project_record;

// Where a value stands as a window shows it: the part of the window ("G, Uniform loads, row 2") and the
// field within it ("q").
struct Value_place {
    std::string where;
    std::string field;
};

bool english()
{
    return language_code == "Eng";
}

// A caption without the blanks that place it and the " =" that some labels end with.
std::string bare(std::string caption)
{
    if (caption.ends_with(" ="))
        caption.resize(caption.size() - 2);
    const size_t first = caption.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return caption.substr(first, caption.find_last_not_of(' ') - first + 1);
}

std::optional<Value_place> span_length_place(const R& r)
{
    if (r.span_count < 1 || r.span_count > max_spans)
        return std::nullopt;
    for (int s = 1; s <= r.span_count; ++s) {
        if (std::isfinite(r.span_length[static_cast<size_t>(s)]))
            continue;
        // The frame of the span boxes, whose caption follows the language.
        const auto& captions = Main_beam_captions();
        const auto frame = std::find_if(captions.begin(), captions.end(), [](const Caption_row& row) {
            return std::strcmp(row.control, "Frafelt") == 0;
        });
        Zolm_check(frame != captions.end(), "the main window captions the span boxes' frame");
        return Value_place{english() ? frame->english : frame->norwegian,
                           (english() ? "span " : "felt ") + std::to_string(s)};
    }
    return std::nullopt;
}

// The Setup dialog's labels, which are the same in both languages: the frame of all user factors, that of
// the box's design situation, the head of its column and that of its row.
Value_place box_place(const User_factor_box& box)
{
    const auto entry = [](const std::string& control) -> const Control_entry& {
        const Control_entry* found = Find_control(Setup_dialog_controls(), control);
        Zolm_check(found != nullptr, "the Setup dialog has the user factor's box and labels");
        return *found;
    };
    const Control_entry& situation_frame = entry(entry(box.box).container);
    const Control_entry& all_frame = entry(situation_frame.container);
    return {bare(all_frame.caption) + ", " + bare(situation_frame.caption),
            bare(entry(box.column_head).caption) + " " + bare(entry(box.row_head).caption)};
}

std::optional<Value_place> user_factor_place(const R& r)
{
    // In the file's order, each with the model's factor that its Setup box shows.
    const std::pair<float R::*, const float*> factors[] = {
        {&R::user_factor_g_sls_a, &user_factor_g_sls_a},   {&R::user_factor_g_sls_b, &user_factor_g_sls_b},
        {&R::user_factor_g_uls_a, &user_factor_g_uls_a},   {&R::user_factor_g_uls_b, &user_factor_g_uls_b},
        {&R::user_factor_q1_sls_a, &user_factor_q1_sls_a}, {&R::user_factor_q1_sls_b, &user_factor_q1_sls_b},
        {&R::user_factor_q1_uls_a, &user_factor_q1_uls_a}, {&R::user_factor_q1_uls_b, &user_factor_q1_uls_b},
        {&R::user_factor_q2_sls_a, &user_factor_q2_sls_a}, {&R::user_factor_q2_sls_b, &user_factor_q2_sls_b},
        {&R::user_factor_q2_uls_a, &user_factor_q2_uls_a}, {&R::user_factor_q2_uls_b, &user_factor_q2_uls_b},
    };
    for (const auto& [stored, model] : factors) {
        if (std::isfinite(r.*stored))
            continue;
        const auto& boxes = User_factor_boxes();
        const auto box = std::find_if(std::begin(boxes), std::end(boxes),
                                      [model](const User_factor_box& b) { return b.factor == model; });
        Zolm_check(box != std::end(boxes), "every user factor has its Setup box");
        return box_place(*box);
    }
    return std::nullopt;
}

std::optional<Value_place> load_place(const R& r)
{
    for (Load_case load_case : {Load_case::g, Load_case::q1, Load_case::q2})
        for (Load_kind kind : {Load_kind::uniform, Load_kind::trapezoid, Load_kind::point, Load_kind::moment}) {
            const Record_load_rows rows = Record_load_rows_of(r, load_case, kind);
            const size_t columns = Load_grid_of(load_case, kind).value_columns.size();
            for (int j = 1; j <= rows.rows; ++j)
                for (int column = -1; column < static_cast<int>(columns); ++column) {
                    const float value =
                        column < 0 ? rows.span[j] : rows.value[j][static_cast<size_t>(column)];
                    if (!std::isfinite(value))
                        return Value_place{Load_row_place(load_case, kind, j - 1),
                                           Load_field_name(load_case, kind, column)};
                }
        }
    return std::nullopt;
}
}

std::optional<std::string> Nonfinite_value_message(const Project_record& record)
{
    std::optional<Value_place> place = span_length_place(record);
    if (!place)
        place = user_factor_place(record);
    if (!place)
        place = load_place(record);
    if (!place)
        return std::nullopt;
    if (english())
        return "The file was not opened. " + place->where + ": " + place->field + " is no finite number.";
    return "Filen ble ikke åpnet. " + place->where + ": " + place->field + " er ikke et endelig tall.";
}
