// One pattern for the dimension-entry dialogs; the dialog table at the top holds what differs between them.
#include "dialogs/sections/dimension_entry_dialog.h"

#include "analysis/recalculation.h"
#include "dialogs/sections/closed_section_dialogs.h"
#include "dialogs/sections/dimension_entry_dialog_controls.h"
#include "dialogs/sections/section_dialog_frame.h"
#include "diagrams/picture_symbols.h"
#include "model/current_section.h"
#include "model/program_state.h"
#include "model/section_input.h"
#include "model/section_types.h"
#include "platform/control_table.h"
#include "platform/messages.h"
#include "platform/number_format.h"
#include "platform/number_input.h"
#include "platform/windows.h"
#include "platform/record_codec.h"
#include "sections/circular_tube.h"
#include "sections/mono_i_properties.h"
#include "sections/welded_i_section.h"

namespace {
// The thinnest plate a thickness field accepts.
constexpr float thinnest_plate = 0.1f;
// The smallest depth of an I and the narrowest flange.
constexpr float shallowest_i = 50;
constexpr float narrowest_flange = 5;

Dimension_field depth(const char* field, float& (*global)(), const char* enter_to)
{
    return {field, "h =", global, "##0", shallowest_i, " h >= 50 ", enter_to};
}
Dimension_field width(const char* field, const char* label, float& (*global)(), const char* message,
                      const char* enter_to)
{
    return {field, label, global, "##0", narrowest_flange, message, enter_to};
}
Dimension_field thickness(const char* field, const char* label, float& (*global)(), const char* message,
                          const char* enter_to)
{
    return {field, label, global, "##0.0", thinnest_plate, message, enter_to};
}

bool welded_i_computable()
{
    return Welded_I_plates_form_an_I(welded_i_h, welded_i_b, welded_i_tw, welded_i_tf);
}
bool mono_i_computable()
{
    return Mono_I_plates_form_an_I(mono_i_h, mono_i_b1, mono_i_b2, mono_i_tw, mono_i_tf1, mono_i_tf2);
}

// The tube: the smallest outside diameter; the wall must leave a bore. The forming option is shown and
// saved; no computation reads it.
constexpr float narrowest_tube = 50;
bool tube_computable()
{
    return Tube_wall_leaves_a_bore(tube_d, tube_t);
}
void p31_opthot_Click()
{
    tube_hot_finished = 1;
    Recalculate_all();
}
void p31_optcold_Click()
{
    tube_hot_finished = 0;
    Recalculate_all();
}

// The general section is given by its properties, taken as typed (no value is compared with another).
// Areas from 50 mm2, second moments, the warping constant and the moduli from 1000.
constexpr float smallest_general_area = 50;
constexpr float smallest_general_property = 1000;
Dimension_field general_area(const char* field, const char* label, float& (*global)(), const char* message,
                             const char* enter_to)
{
    return {field, label, global, "##0", smallest_general_area, message, enter_to};
}
Dimension_field general_property(const char* field, const char* label, float& (*global)(), const char* message,
                                 const char* enter_to, Entry_step entry = Entry_step::green_selected)
{
    return {field, label, global, "0.000E+0", smallest_general_property, message, enter_to, entry};
}
// The identification, left-aligned in its seven characters (the one read from a file kept as it was while
// the field shows it unchanged); the dialog's field keeps the typed text until a pass writes the stored one.
void store_general_ident(const std::string& text)
{
    general_ident = Fixed_length_text_of_box(text, general_ident, general_ident_length);
}
// The class option is the section's class at once; each pass copies it again.
void p41_opMy1_Click()
{
    general_class_option = 1;
    sec_class = 1;
    Recalculate_all();
}
void p41_opMy3_Click()
{
    general_class_option = 3;
    sec_class = 3;
    Recalculate_all();
}
void p41_Command1_Click()
{
    Main_form().set_text("obeam", "General profile");
}

const std::vector<Dimension_entry_dialog>& dialogs()
{
    // The upper flange width of the singly symmetric I keeps the message of the doubly symmetric one's b.
    static const std::vector<Dimension_entry_dialog> table = {
        {.dialog = "p21", .caption = "I - double symetric", .type = section_welded_i, .drawing = "pic21",
         .fields = {depth("isth", []() -> float& { return welded_i_h; }, "istb1"),
                    width("istb1", "b =", []() -> float& { return welded_i_b; }, " b >= 5 ", "isttw"),
                    thickness("isttw", "tw =", []() -> float& { return welded_i_tw; }, " tw >= 0.1 ", "isttf"),
                    thickness("isttf", "tf =", []() -> float& { return welded_i_tf; }, " tf >= 0.1 ", "isth")},
         .computable = welded_i_computable},
        {.dialog = "p22", .caption = "I - single symmetric", .type = section_mono_i, .drawing = "pic22",
         .fields = {depth("isth", []() -> float& { return mono_i_h; }, "istb1"),
                    width("istb1", "b1 =", []() -> float& { return mono_i_b1; }, " b >= 5 ", "istb2"),
                    width("istb2", "b2 =", []() -> float& { return mono_i_b2; }, " b2 >= 5 ", "isttw"),
                    thickness("isttw", "tw =", []() -> float& { return mono_i_tw; }, " tw >= 0.1 ", "isttf1"),
                    thickness("isttf1", "tf1 =", []() -> float& { return mono_i_tf1; }, " tf1 >= 0.1 ", "isttf2"),
                    thickness("isttf2", "tf2 =", []() -> float& { return mono_i_tf2; }, " tf2 >= 0.1 ", "isth")},
         .computable = mono_i_computable},
        Welded_box_dialog(),
        Hat_box_dialog(true),
        Hat_box_dialog(false),
        Unequal_flange_box_dialog(),
        {.dialog = "p31", .caption = "Tube", .type = section_tube, .drawing = "pic31",
         .fields = {{"istd", "d =", []() -> float& { return tube_d; }, "##0.0", narrowest_tube, " d >= 50 ",
                     "isttw"},
                    thickness("isttw", "t =", []() -> float& { return tube_t; }, " tw >= 0.1 ", "istd")},
         .computable = tube_computable,
         .layout = Dimension_layout::side_by_side,
         .options = {{"opthot", p31_opthot_Click}, {"optcold", p31_optcold_Click}}},
        // The Enter chain is open (it ends at Wpl,y) and passes over Iz, which has no entry step; Az keeps
        // the message that names Ay.
        {.dialog = "p41", .caption = "General profile (welded)", .type = section_general, .drawing = "pic41",
         .fields = {{"iident", "Ident:", nullptr, nullptr, 0, nullptr, "istax", Entry_step::green_only,
                     store_general_ident},
                    general_area("istax", "Ax =", []() -> float& { return general_a; }, " A >= 50 ", "istaz"),
                    general_area("istaz", "Az =", []() -> float& { return general_az; }, " Ay >= 50 ", "istix"),
                    general_property("istix", "Ix =", []() -> float& { return general_it; }, " Ix >= 1000 ", "istiy"),
                    general_property("istiy", "Iy =", []() -> float& { return general_iy; }, " Iy >= 1000 ", "istiw"),
                    general_property("istiz", "Iz =", []() -> float& { return general_iz; }, " Iz >= 1000 ", "istiw",
                                     Entry_step::none),
                    general_property("istiw", "Iw =", []() -> float& { return general_iw; }, " Iw >= 1000 ",
                                     "istwely"),
                    general_property("istwely", "Wel,y =", []() -> float& { return general_wely; }, " Wely >= 1000 ",
                                     "istwply"),
                    general_property("istwply", "Wpl,y =", []() -> float& { return general_wply; }, " 1000 < Wply ",
                                     nullptr)},
         .computable = nullptr,
         .layout = Dimension_layout::designed,
         .options = {{"opMy1", p41_opMy1_Click}, {"opMy3", p41_opMy3_Click}},
         .before_unload = p41_Command1_Click,
         .designed_width = general_dialog_width,
         .designed_height = general_dialog_height},
    };
    return table;
}

// The line that parts the mass and surface from the fields above them, where the dimension frame holds them.
void draw_mass_line(Form& form, const Dimension_entry_dialog& dialog)
{
    const Control_table* table = Control_table_of(dialog.dialog);
    const Control_entry* mass = table ? Find_control(*table, "ostg") : nullptr;
    if (!mass || mass->container != "pic2")
        return;
    constexpr double above_mass = 90;  // twips
    constexpr double margin = 60;
    const double y = form.top("ostg") - above_mass;
    Picture& box = form.picture("pic2");
    box.clear();
    box.line(margin, y, form.width("pic2") - margin, y, color_grey);
}

void show_warning(const char* message)
{
    Show_message(message, program_title, Msg_icon::warning);
}
}

const std::vector<Dimension_entry_dialog>& Dimension_entry_dialogs_built()
{
    return dialogs();
}

const Dimension_entry_dialog* Find_dimension_entry_dialog(const std::string& dialog)
{
    for (const Dimension_entry_dialog& d : dialogs())
        if (dialog == d.dialog)
            return &d;
    return nullptr;
}

const Dimension_field* Find_dimension_field(const Dimension_entry_dialog& dialog, const std::string& field)
{
    for (const Dimension_field& f : dialog.fields)
        if (field == f.field)
            return &f;
    return nullptr;
}

void Dimension_entry_Form_Load(const Dimension_entry_dialog& dialog)
{
    Form& form = Window(dialog.dialog);
    form.set_caption(dialog.caption);
    switch (dialog.layout) {
    case Dimension_layout::stacked: Size_section_dialog(form, dialog.dialog, dialog.load_height_factor); break;
    case Dimension_layout::side_by_side: Size_side_by_side_section_dialog(form, dialog.dialog); break;
    case Dimension_layout::designed:
        form.set_width(dialog.dialog, dialog.designed_width);
        form.set_height(dialog.dialog, dialog.designed_height);
        break;
    }
    if (dialog.on_load)
        dialog.on_load(dialog.dialog);
}

void Dimension_entry_Form_Activate(const Dimension_entry_dialog& dialog)
{
    Form& form = Window(dialog.dialog);
    Set_section_openness(dialog.type);
    switch (dialog.layout) {
    case Dimension_layout::stacked: Lay_out_section_dialog(form, dialog.dialog); break;
    case Dimension_layout::side_by_side: Lay_out_side_by_side_section_dialog(form, dialog.dialog); break;
    case Dimension_layout::designed: break;
    }
    draw_mass_line(form, dialog);
    section_type = dialog.type;
    Show_section_drawing(form, dialog.drawing);
    Recalculate_all();
}

void Dimension_field_KeyPress(const Dimension_entry_dialog& dialog, const Dimension_field& field, int16_t& key)
{
    constexpr int16_t enter = 13;
    if (key != enter)
        return;
    key = 0;
    Form& form = Window(dialog.dialog);
    if (field.store_text)
        field.store_text(form.text(field.field));
    if (field.enter_to)
        form.set_focus(field.enter_to);
}

// Each refusal leaves the model as it was before the field was typed in, so no later pass computes with a
// refused number; a value out of range stands in the field with its message and is then replaced by the
// value kept (a thickness refused as 0 once became a stated 0.1 mm that nobody typed, which the next pass
// computed with).
bool Dimension_field_LostFocus(const Dimension_entry_dialog& dialog, const Dimension_field& field)
{
    Form& form = Window(dialog.dialog);
    std::string text = form.text(field.field);
    if (field.store_text) {
        field.store_text(text);
        return true;
    }
    const std::optional<float> typed = Text_to_number(text);
    if (!typed) {
        show_warning(input_mismatch_message);
        return false;
    }
    const float value = *typed;
    form.set_text(field.field, Format_number(value, field.format));
    float& global = field.global();
    std::optional<Field_refusal> refusal;
    if (field.range)
        refusal = field.range(value);
    else if (!(value >= field.minimum))
        refusal = Field_refusal{field.message};
    if (refusal) {
        if (refusal->message)
            show_warning(refusal->message);
        form.set_text(field.field, Format_number(global, field.format));
        // Sent on to another field, this one is done with: nothing stored, nothing computed.
        if (refusal->focus_to) {
            form.set_focus(refusal->focus_to);
            return true;
        }
        return false;
    }
    // A value may pass its own range and still leave no section to compute (a flange as deep as the I): it
    // is refused, unless the section was not computable before it either, so that a section from a project
    // file can be mended one field at a time. A value that moves another global is judged with it.
    const std::optional<Field_adjustment> adjustment = field.adjust ? field.adjust(value) : std::nullopt;
    float* moved = adjustment ? &adjustment->global() : nullptr;
    const float kept = global;
    const float moved_kept = moved ? *moved : 0;
    const bool was_computable = !dialog.computable || dialog.computable();
    global = value;
    if (moved)
        *moved = adjustment->value;
    if (dialog.computable && was_computable && !dialog.computable()) {
        global = kept;
        if (moved)
            *moved = moved_kept;
        show_warning(no_valid_section_message);
        form.set_text(field.field, Format_number(global, field.format));
        return false;
    }
    if (adjustment)
        show_warning(adjustment->message);
    Recalculate_all();
    return true;
}

void Dimension_entry_Command1_Click(const Dimension_entry_dialog& dialog)
{
    if (dialog.before_unload)
        dialog.before_unload();
    Unload_window(dialog.dialog);
}

void Register_dimension_entry_dialog_tables()
{
    for (const char* name : dimension_entry_dialogs)
        Register_control_table(name, Dimension_entry_dialog_controls(name));
    for (const Dimension_entry_dialog& dialog : dialogs())
        Register_window_load_handler(dialog.dialog, [&dialog](Form&) { Dimension_entry_Form_Load(dialog); });
}
