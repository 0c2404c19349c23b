// Finding a value of a project record that is no finite number, and the message that names it.
#include "files/nonfinite_project_value.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "annex/setup_dialog_controls.h"
#include "app/main_window_captions.h"
#include "app/main_window_controls.h"
#include "dialogs/buckling/buckling_dialog_captions.h"
#include "dialogs/buckling/buckling_dialog_controls.h"
#include "dialogs/buckling/stiffener_dialog_controls.h"
#include "dialogs/sections/dimension_entry_dialog.h"
#include "dialogs/sections/dimension_entry_dialog_controls.h"
#include "files/grid_load_rows.h"
#include "files/project_steel_reader.h"
#include "files/record_loads.h"
#include "model/annex_settings.h"
#include "model/beam.h"
#include "model/program_state.h"
#include "model/section_input.h"
#include "model/section_types.h"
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

// A caption without the blanks that place it and the "=" or ":" that a label ends with ("b1=", "(G) =",
// "Max loading on one flange (%):").
std::string bare(std::string caption)
{
    const size_t last = caption.find_last_not_of(' ');
    if (last != std::string::npos && (caption[last] == '=' || caption[last] == ':'))
        caption.resize(last);
    const size_t first = caption.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return caption.substr(first, caption.find_last_not_of(' ') - first + 1);
}

std::string span_name(int s)
{
    return (english() ? "span " : "felt ") + std::to_string(s);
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
        return Value_place{english() ? frame->english : frame->norwegian, span_name(s)};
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

std::optional<Value_place> model_value_place(const R& r)
{
    std::optional<Value_place> place = span_length_place(r);
    if (!place)
        place = user_factor_place(r);
    if (!place)
        place = load_place(r);
    return place;
}

// A window's texts as it shows them in the current language: its language table's where that table writes
// the control, else the control table's own.
template <typename Language_rows> struct Window_texts {
    const Control_table& controls;
    const Language_rows& language;

    std::string shown(const std::string& control) const
    {
        std::string text;
        if (const auto row = std::find_if(std::begin(language), std::end(language),
                                          [&control](const auto& r) { return control == r.control; });
            row != std::end(language) && (english() ? row->english : row->norwegian))
            text = bare(english() ? row->english : row->norwegian);
        else if (const Control_entry* entry = Find_control(controls, control))
            text = bare(entry->caption);
        Zolm_check(!text.empty(), "the window shows a caption for the value's frame or label");
        return text;
    }

    // The value's frames, outer first (and its span, 1..5), and its label.
    Value_place place(std::initializer_list<const char*> frames, const char* label, int span = 0) const
    {
        std::string where;
        for (const char* frame : frames)
            where += (where.empty() ? "" : ", ") + shown(frame);
        if (span > 0)
            where += ", " + span_name(span);
        return {where, shown(label)};
    }
};
template <typename Language_rows>
Window_texts(const Control_table&, const Language_rows&) -> Window_texts<Language_rows>;

// The dialog of a section family whose fields show the family's input.
const Dimension_entry_dialog* section_dialog(int16_t type)
{
    const auto& dialogs = Dimension_entry_dialogs_built();
    const auto dialog = std::find_if(dialogs.begin(), dialogs.end(),
                                     [type](const Dimension_entry_dialog& d) { return d.type == type; });
    return dialog == dialogs.end() ? nullptr : &*dialog;
}

// The field of the family's dialog that shows `input`: the dialog's caption and the field's label. Nothing
// where no field shows it (the general section's largest plate thickness and Ay are kept, never shown).
std::optional<Value_place> section_field_place(int16_t type, const float* input)
{
    const Dimension_entry_dialog* dialog = section_dialog(type);
    if (!dialog || !input)
        return std::nullopt;
    for (const Dimension_field& field : dialog->fields)
        if (field.global && &field.global() == input)
            return Value_place{bare(dialog->caption), bare(field.label)};
    return std::nullopt;
}

// The first value that is no finite number among those looked at, each with where a window shows it, in
// the order they are looked at.
class First_nonfinite {
public:
    template <typename Place> void look(float value, const Place& place)
    {
        if (!found_ && !std::isfinite(value))
            found_ = place();
    }
    std::optional<Value_place> found() const { return found_; }

private:
    std::optional<Value_place> found_;
};

std::optional<Value_place> steel_value_place(const R& r)
{
    const Window_texts setup{Setup_dialog_controls(), Setup_dialog_language_captions()};
    const Window_texts main_window{Main_window_controls(), Main_steel_captions()};
    const Window_texts buckling{Buckling_dialog_controls(), Buckling_dialog_caption_table()};
    const Window_texts stiffener{Stiffener_dialog_controls(), Stiffener_dialog_language_captions()};
    const int spans = std::clamp(static_cast<int>(r.span_count), 0, max_spans);
    // In the file's order; the per-span values of spans 1..span_count, which the reader takes.
    First_nonfinite first;
    first.look(r.load_level_z, [&] { return buckling.place({"Fra_loadlevel"}, "Lbl_zdist"); });
    first.look(r.eta_user, [&] { return setup.place({"Fra_set_annex", "Fra_shear"}, "Lbl_n"); });
    first.look(r.gamma_m0_user, [&] { return setup.place({"Fra_set_annex", "Fra_part_fac"}, "Lbl_sect_gamma0"); });
    first.look(r.gamma_m1_user, [&] { return setup.place({"Fra_set_annex", "Fra_part_fac"}, "Lbl_buck_gamma1"); });
    first.look(r.steel_fy, [&] { return main_window.place({"Frastål", "Fra_material"}, "Lbl_fyk"); });
    first.look(r.steel_e_input, [&] { return setup.place({"Fra_mat"}, "Lbl_e_modulus"); });
    const std::pair<const Span_singles&, const Buckling_flange_controls&> k_factors[] = {
        {r.ltb_k_top, top_flange_controls}, {r.ltb_k_bot, bottom_flange_controls}};
    for (const auto& [k, flange] : k_factors)
        for (int s = 1; s <= spans; ++s)
            first.look(k[s], [&] { return buckling.place({"Fra_lat_tor", flange.kz_frame}, flange.k_label, s); });
    const struct {
        const Span_singles& stored;
        bool top_flange;
        int factor;
    } c_factors[] = {{r.c1_manual_bot, false, 1}, {r.c2_manual_bot, false, 2}, {r.c3_manual_bot, false, 3},
                     {r.c1_manual_top, true, 1},  {r.c2_manual_top, true, 2},  {r.c3_manual_top, true, 3}};
    for (const auto& c : c_factors)
        for (int s = 1; s <= spans; ++s)
            if (Typed_c_factor_read(r, s, c.top_flange, c.factor))
                first.look(c.stored[s], [&] {
                    const auto& flange = c.top_flange ? top_flange_controls : bottom_flange_controls;
                    return buckling.place({"Fra_buck_cap", flange.cap_frame}, flange.c_labels[c.factor - 1], s);
                });
    // The spacing row lies on the dialog in front of the frame that names it, not within it.
    for (int s = 1; s <= spans; ++s)
        first.look(r.web_stiffener_spacing[s], [&] { return stiffener.place({"fra_web_stiff"}, "Label4", s); });
    for (size_t k = 0; k < r.dimension_slot.size(); ++k)
        if (const auto place = section_field_place(r.section_type, Dimension_slot_read(r, k)))
            first.look(r.dimension_slot[k], [&] { return *place; });
    first.look(r.hsq_load_share_pct, [] {
        const auto place = section_field_place(section_hat_box_equal, &hsq_load_share_pct);
        Zolm_check(place.has_value(), "the hat section's dialog shows the share of the load on one flange");
        return *place;
    });
    // The weld option is the box's alone; its frame names the choice.
    if (r.section_type == section_welded_box)
        first.look(r.box_weld_option, [] {
            const Dimension_entry_dialog* dialog = section_dialog(section_welded_box);
            Zolm_check(dialog != nullptr, "the welded box has its dialog");
            const Control_entry* frame = Find_control(Dimension_entry_dialog_controls(dialog->dialog), "fra_weld");
            Zolm_check(frame != nullptr, "the welded box's dialog has the weld option's frame");
            return Value_place{bare(dialog->caption), bare(frame->caption)};
        });
    return first.found();
}
}

std::optional<std::string> Nonfinite_value_message(const Project_record& record, Project_part part)
{
    const std::optional<Value_place> place =
        part == Project_part::model ? model_value_place(record) : steel_value_place(record);
    if (!place)
        return std::nullopt;
    if (english())
        return "The file was not opened. " + place->where + ": " + place->field + " is no finite number.";
    return "Filen ble ikke åpnet. " + place->where + ": " + place->field + " er ikke et endelig tall.";
}
