// The dimension-entry dialogs share one design: a dimension frame "Dimension && Weight" whose picture box
// holds the fields (and the options of the box, the hat sections and the tube), a frame of section properties
// and a frame of capacities; the general section has its fields and class option only. Fields and options
// carry their place in the tab order, which leaves room for the buttons the dialogs add.
#include "dialogs/sections/dimension_entry_dialog_controls.h"

#include <iterator>
#include <string>
#include <tuple>

#include "dialogs/sections/section_drawing_parts.h"
#include "model/section_input.h"
#include "platform/invariant.h"

namespace {
using K = Control_kind;

// The two I dialogs are laid out in full: the drawing, the fields in a column with OK beside them, mass and
// surface under a dividing line (drawn by the activation), the properties in two columns and the capacities.
// Places in twips; the activation sets the frames' widths and the picture box's place.
constexpr double dimension_frame_width = 3300;  // fits "tf1 =", a field of five digits, "mm" and OK
constexpr double field_first_top = 120;
constexpr double field_pitch = 330;
constexpr double field_height = 285;
constexpr double row_height = 255;
constexpr double caption_left = 60, caption_width = 540;
constexpr double box_left = 620, box_width = 900;
constexpr double unit_left = 1560, unit_width = 360;
constexpr double ok_left = 2100, ok_width = 1000, ok_height = 375;
constexpr double value_width = 1700;
constexpr double below_fields = 270;  // from the last field to the mass row, the dividing line between
// Frames under the drawing: rows start under the caption.
constexpr double frame_design_width = 6900;
constexpr double frame_first_row = 300;
constexpr double property_pitch = 285;
constexpr double frame_caption_left = 150;
constexpr double property_frame_height = 2085;

void add_caption_and_value(Control_table& c, const char* container, const char* caption, const char* label,
                           double left, double top, double caption_w, double value_w, unsigned flags = right_aligned)
{
    c.push_back({std::string("lbl_") + label, K::label, container, caption, left, top, caption_w, row_height});
    c.push_back({label, K::label, container, "", left + caption_w, top, value_w, row_height, flags});
}

struct Field_row {
    const char* name;
    const char* caption;
};

// pic1 and the dimension frame: each field with its caption and "mm", the options under them, OK, then mass
// and surface. Tab goes through the fields, the options and OK.
Control_table drawing_and_fields(std::initializer_list<Field_row> fields, std::initializer_list<Field_row> options = {})
{
    Control_table c = {{"pic1", K::picture, "", "", 0, 0, section_drawing_width, section_drawing_height},
                       {"fr2", K::frame, "", "Dimension && Weight", 0, 0, dimension_frame_width,
                        section_drawing_height, blue_caption},
                       {"pic2", K::picture, "fr2", "", 0, 0, 0.98 * dimension_frame_width, 0.9 * section_drawing_height}};
    double top = field_first_top;
    int tab = 0;
    for (const Field_row& f : fields) {
        const double label_top = top + (field_height - row_height) / 2;
        c.push_back({std::string("lbl_") + f.name, K::label, "pic2", f.caption, caption_left, label_top, caption_width,
                     row_height});
        c.push_back({f.name, K::text, "pic2", "", box_left, top, box_width, field_height, no_flags, {}, tab++});
        c.push_back({std::string("mm_") + f.name, K::label, "pic2", "mm", unit_left, label_top, unit_width, row_height});
        top += field_pitch;
    }
    for (const Field_row& o : options) {
        c.push_back({o.name, K::option, "pic2", o.caption, caption_left, top, box_left + box_width - caption_left,
                     field_height, no_flags, {}, tab++});
        top += field_pitch;
    }
    c.push_back({"Command1", K::button, "pic2", "OK", ok_left, field_first_top, ok_width, ok_height, no_flags, {}, tab});
    top += below_fields - field_pitch + field_height;
    add_caption_and_value(c, "pic2", "g =", "ostg", caption_left, top, caption_width, value_width);
    add_caption_and_value(c, "pic2", "S =", "ostf", caption_left, top + field_pitch, caption_width, value_width);
    return c;
}

// Two columns of captioned values in the property frame.
void add_property_columns(Control_table& c, std::initializer_list<Field_row> left,
                          std::initializer_list<Field_row> right)
{
    c.push_back({"fr3", K::frame, "", "Section property", 0, 0, frame_design_width, property_frame_height,
                 blue_caption});
    double top = frame_first_row;
    for (const Field_row& r : left) {
        add_caption_and_value(c, "fr3", r.caption, r.name, frame_caption_left, top, 900, 1950);
        top += property_pitch;
    }
    top = frame_first_row;
    for (const Field_row& r : right) {
        add_caption_and_value(c, "fr3", r.caption, r.name, 3600, top, 750, 1950);
        top += property_pitch;
    }
}

// The doubly symmetric sections' properties and their one class, My,Rd and Vc,z,Rd.
void add_one_class_properties_and_capacities(Control_table& c)
{
    add_property_columns(c,
                         {{"osta", "A ="}, {"ostiy", "Iy ="}, {"ostix", "Ix ="}, {"ostwely", "Wel,y ="},
                          {"ostwply", "Wpl,y ="}, {"ostweffy", "Weff,y ="}},
                         {{"ostiz", "Iz ="}, {"ostiw", "Iw ="}});
    c.push_back({"fr4", K::frame, "", "Capacity", 0, 0, frame_design_width, 1300, blue_caption});
    add_caption_and_value(c, "fr4", "Cross Section Class: ", "osectionclass", frame_caption_left, frame_first_row,
                          1800, 600);
    c.push_back({"lbl_class_my", K::label, "fr4", "(My)", frame_caption_left + 2460, frame_first_row, 600, row_height});
    add_caption_and_value(c, "fr4", "My,Rd =", "omyd", frame_caption_left, frame_first_row + 300, 900, 1950);
    add_caption_and_value(c, "fr4", "Vc,z,Rd =", "ovzd", frame_caption_left, frame_first_row + 600, 900, 1950);
}

Control_table welded_i()
{
    Control_table c = drawing_and_fields({{"isth", "h ="}, {"istb1", "b ="}, {"isttw", "tw ="}, {"isttf", "tf ="}});
    add_one_class_properties_and_capacities(c);
    return c;
}

// The capacities of the singly symmetric I: a grid of two bordered value columns, one for each flange in
// compression, under their headings; the shear resistance below the grid.
void add_flange_capacity_grid(Control_table& c)
{
    constexpr double grid_caption_width = 1800;
    constexpr double column_width = 2300;
    constexpr double top_column = frame_caption_left + grid_caption_width;
    constexpr double bottom_column = top_column + column_width;
    constexpr double grid_height = 1785 + row_height + 150;
    c.push_back({"fr4", K::frame, "", "Capacity", 0, 0, frame_design_width, grid_height, blue_caption});
    c.push_back({"lbl_top_flange", K::label, "fr4", "Top flange in compression", top_column, frame_first_row,
                 column_width, row_height, bordered | centred});
    c.push_back({"lbl_bottom_flange", K::label, "fr4", "Bottom flange in compression", bottom_column,
                 frame_first_row, column_width, row_height, bordered | centred});
    const struct {
        const char* caption;
        const char* top;
        const char* bottom;
    } rows[] = {
        {"Cross Section Class:", "osectionclass2", "osectionclass1"},
        {"Weff,yt =", "ostweffy2t", "ostweffy1t"},
        {"Weff,yb=", "ostweffy2b", "ostweffy1b"},
        {"My,Rd =", "oMycRd2", "oMycRd1"},
    };
    double top = frame_first_row + property_pitch;
    for (const auto& r : rows) {
        add_caption_and_value(c, "fr4", r.caption, r.top, frame_caption_left, top, grid_caption_width, column_width,
                              bordered | centred);
        c.push_back({r.bottom, K::label, "fr4", "", bottom_column, top, column_width, row_height, bordered | centred});
        top += property_pitch;
    }
    add_caption_and_value(c, "fr4", "Vc,z,Rd =", "ovrzd", frame_caption_left, top + 60, grid_caption_width,
                          column_width, centred);
}

Control_table mono_i()
{
    Control_table c = drawing_and_fields({{"isth", "h ="},
                                          {"istb1", "b1 ="},
                                          {"istb2", "b2 ="},
                                          {"isttw", "tw ="},
                                          {"isttf1", "tf1 ="},
                                          {"isttf2", "tf2 ="}});
    add_property_columns(c,
                         {{"osta", "A ="}, {"ostix", "Ix ="}, {"ostiy", "Iy ="}, {"ostiz", "Iz ="},
                          {"ostiw", "Iw ="}, {"ozs", "zs ="}},
                         {{"ostwelyt", "Wel,yt ="}, {"ostwelyb", "Wel,yb ="}, {"ostwply", "Wpl,y ="},
                          {"ostezel", "ez ="}, {"ostezpl", "ez ="}});
    add_flange_capacity_grid(c);
    return c;
}

// The closed sections put their options in a column right of the fields, under OK, in a wider frame.
constexpr double closed_frame_width = 4800;
constexpr double option_column_left = 1980;
constexpr double option_column_width = 2700;
constexpr double glasses_size = 450;

Control_entry* control_in(Control_table& c, const char* name)
{
    for (Control_entry& entry : c)
        if (entry.name == name)
            return &entry;
    Zolm_check(false, "no such control in the table being built");
    return &c.front();
}
void widen_dimension_frame(Control_table& c, double width = closed_frame_width)
{
    control_in(c, "fr2")->width = width;
    control_in(c, "pic2")->width = 0.98 * width;
}
void set_tab_order(Control_table& c, std::initializer_list<const char*> names)
{
    int tab = 0;
    for (const char* name : names)
        control_in(c, name)->tab_index = tab++;
}
void place(Control_table& c, const char* name, double left, double top)
{
    Control_entry* entry = control_in(c, name);
    entry->left = left;
    entry->top = top;
}

Control_table welded_box()
{
    Control_table c = drawing_and_fields(
        {{"isth", "h ="}, {"istb1", "b ="}, {"ista", "a ="}, {"isttw", "tw ="}, {"isttf", "tf ="}});
    widen_dimension_frame(c);
    c.insert(c.end(),
             {{"fra_weld", K::frame, "pic2", "Weldsize (buckling curves)", option_column_left, 600, option_column_width,
               1700, blue_caption},
              {"Label27", K::label, "fra_weld", "a>tw/2", 150, 300, 800, row_height},
              {"oweld0", K::option, "fra_weld", "Yes", 1000, 280, 800, row_height, no_flags, "Based on Cold rolling"},
              {"oweld1", K::option, "fra_weld", "No", 1000, 580, 800, row_height},
              {"Picture", K::graphic_button, "fra_weld", "", 2050, 280, glasses_size, glasses_size},
              {"Picture1", K::picture, "fra_weld", "", 150, 900, 2400, 700, drawing}});
    set_tab_order(c, {"isth", "ista", "isttw", "isttf", "istb1", "oweld0", "oweld1", "Picture", "Command1"});
    // Mass and surface under the weld frame (600 + 1700 twips down), which their values reached into.
    for (const auto& [caption, value, top] :
         {std::tuple{"lbl_ostg", "ostg", 2400.0}, std::tuple{"lbl_ostf", "ostf", 2730.0}}) {
        place(c, caption, caption_left, top);
        place(c, value, caption_left + caption_width, top);
    }
    add_one_class_properties_and_capacities(c);
    // The table that explains the option lies over the dialog when shown.
    c.push_back({"picbox", K::picture, "", "", 0, 0, 5400, 3300, drawing | hidden});
    return c;
}

// The equal-flange hat section holds its flange-loading option directly in the dimension frame, with the
// share of the load on one flange; the unequal one holds it in the picture box, without the share. Seven
// fields leave no room for mass and surface under them: they go to the foot of the option column.
Control_table hat_box(bool equal_flanges)
{
    Control_table c = drawing_and_fields({{"isth", "h ="},
                                          {"istb1", equal_flanges ? "b1 =" : "b1="},
                                          {"istb2", equal_flanges ? "b2 =" : "b2="},
                                          {"istc", "c ="},
                                          {"isttw", "tw ="},
                                          {"isttf1", "tf1 ="},
                                          {"isttf2", "tf2 ="}});
    // The longer caption of the equal-flange section's option frame needs a wider frame, and so a wider
    // dimension frame round it.
    const double frame4_width = equal_flanges ? option_column_width + 600 : option_column_width;
    widen_dimension_frame(c, equal_flanges ? closed_frame_width + 600 : closed_frame_width);
    place(c, "lbl_ostg", option_column_left, 2500);
    place(c, "ostg", option_column_left + caption_width, 2500);
    place(c, "lbl_ostf", option_column_left, 2500 + field_pitch);
    place(c, "ostf", option_column_left + caption_width, 2500 + field_pitch);
    // In the frame, the option column starts where it does in the picture box.
    const double frame4_left = equal_flanges ? option_column_left + 30 : option_column_left;
    const double frame4_top = equal_flanges ? 760 : 600;
    c.push_back({"Frame4", K::frame, equal_flanges ? "fr2" : "pic2",
                 equal_flanges ? "Consider flange loading (valid for q-load)" : "Consider flange loading (q-load)",
                 frame4_left, frame4_top, frame4_width, equal_flanges ? 1840.0 : 1750.0, blue_caption | wraps});
    c.insert(c.end(), {{"opthsq0", K::option, "Frame4", "Yes", 150, 480, 800, row_height},
                       {"opthsq1", K::option, "Frame4", "No", 150, 780, 800, row_height},
                       {"Picture", K::graphic_button, "Frame4", "", 2050, 450, glasses_size, glasses_size}});
    if (equal_flanges) {
        c.insert(c.end(),
                 // The caption under the frame's top border, which runs below the frame's top edge.
                 {{"frame_loading", K::frame, "Frame4", "", 60, 1080, option_column_width - 120, 710},
                  {"lbl_iload", K::label, "frame_loading", "Max loading on one flange (%):", 60, 120, 2400, row_height,
                   no_flags, " (50-90%) "},
                  {"iload", K::text, "frame_loading", "", 60, 390, 700, field_height},
                  {"lbl_iload_range", K::label, "frame_loading", "(50-90%)", 850, 420, 900, row_height, no_flags,
                   " (50-90%) "}});
        set_tab_order(c, {"isth", "istb1", "istb2", "istc", "isttw", "isttf1", "isttf2", "opthsq0", "opthsq1",
                          "Picture", "Command1", "iload"});
    } else {
        set_tab_order(c, {"isth", "istb1", "istb2", "istc", "isttw", "isttf1", "isttf2", "opthsq0", "opthsq1",
                          "Picture", "Command1"});
    }
    add_property_columns(c,
                         {{"osta", "A ="}, {"ostiy", "Iy ="}, {"ostwelyt", "Wel,yt ="}, {"ostwelyb", "Wel,yb ="}},
                         {{"ostwply", "Wply ="}, {"ostezel", "ez ="}, {"ostezpl", "ez ="}});
    add_flange_capacity_grid(c);
    // The explanation of the flange loading lies over the dialog when shown (378 x 316 pixels).
    c.push_back({"Pichsq", K::picture, "", "", 0, 0, 378 * 15, 316 * 15, drawing | hidden});
    return c;
}

// The box with unequal flanges keeps its design places throughout (twips): the fields in one column of
// the dimension frame with OK under their units, the properties in two columns of the property frame (mass
// and surface at their head), and the capacities in a ruled table of two columns, one per flange in
// compression, with the shear resistance under the rules. The rules are one-pixel bordered labels.
Control_table box_unequal_flanges()
{
    constexpr double frame_width = 4890, frame_height = 3435;
    constexpr double field_left = 675, field_width = 840;
    constexpr double label_left = 135, label_width = 500;
    constexpr double mm_left = 1620, mm_width = 360;
    constexpr double label_drop = (field_height - row_height) / 2;
    Control_table c = {{"pic1", K::picture, "", "", 0, 0, section_drawing_width, section_drawing_height},
                       {"fr2", K::frame, "", "Dimension && Weight", 0, 0, frame_width, frame_height, blue_caption},
                       {"pic2", K::picture, "fr2", "", 0, 0, 0.98 * frame_width, 0.9 * frame_height}};
    const struct {
        const char* name;
        const char* caption;
        double top;
    } fields[] = {{"isth", "h =", 90},     {"istb1", "b1=", 465},    {"istb2", "b2=", 825},    {"istc", "c =", 1155},
                  {"isttw", "tw =", 1500}, {"isttf1", "tf1 =", 1860}, {"isttf2", "tf2 =", 2190}};
    int tab = 0;
    for (const auto& f : fields) {
        c.push_back({std::string("lbl_") + f.name, K::label, "pic2", f.caption, label_left, f.top + label_drop,
                     label_width, row_height});
        c.push_back({f.name, K::text, "pic2", "", field_left, f.top, field_width, field_height, no_flags, {}, tab++});
        c.push_back({std::string("mm_") + f.name, K::label, "pic2", "mm", mm_left, f.top + label_drop, mm_width,
                     row_height});
    }
    c.push_back({"Command1", K::button, "pic2", "OK", 2655, 2745, 1400, 330, no_flags, {}, tab});

    c.push_back({"fr3", K::frame, "", "Section property", 0, 0, 9765, 2190, blue_caption});
    const struct {
        const char* caption;
        const char* label;
        double left, top;
    } properties[] = {
        {"g =", "ostg", 2070, 225},         {"A =", "osta", 2070, 540},         {"Iy =", "ostiy", 2070, 855},
        {"Wel,yt =", "ostwelyt", 2070, 1170}, {"Wel,yb =", "ostwelyb", 2070, 1485}, {"Wply =", "ostwply", 2070, 1800},
        {"S =", "ostf", 5265, 225},         {"ez =", "ostezel", 5265, 540},     {"ez =", "ostezpl", 5265, 855},
    };
    for (const auto& p : properties) {
        const bool first_column = p.left < 5000;
        const double value_left = first_column ? 2790 : 5760;
        c.push_back({std::string("lbl_") + p.label, K::label, "fr3", p.caption, p.left, p.top, value_left - p.left,
                     row_height});
        c.push_back({p.label, K::label, "fr3", "", value_left, p.top, first_column ? 2400.0 : 2500.0, row_height});
    }

    c.push_back({"fr4", K::frame, "", "Capacity", 0, 0, 9765, 2295, blue_caption});
    constexpr double caption_l = 720, caption_w = 1500;
    constexpr double top_column = 2700, bottom_column = 5550;
    c.insert(c.end(),
             {{"lbl_top_flange", K::label, "fr4", "Top flange in compression", 2385, 180, 2300, row_height},
              {"lbl_bottom_flange", K::label, "fr4", "Bottom flange in compression", 5040, 180, 2150, row_height},
              {"rule_top_column", K::label, "fr4", "", 2250, 180, 15, 1755 - 180, bordered},
              {"rule_bottom_column", K::label, "fr4", "", 4770, 180, 15, 1755 - 180, bordered},
              {"rule_headings", K::label, "fr4", "", 720, 450, 7200 - 720, 15, bordered},
              {"rule_last_row", K::label, "fr4", "", 675, 1755, 7140 - 675, 15, bordered}});
    const struct {
        const char* caption;
        const char* top_flange;
        const char* bottom_flange;
        double top;
    } rows[] = {
        {"Cross Section Class:", "osectionclass2", "osectionclass1", 540},
        {"Weff,yt =", "ostweffy2t", "ostweffy1t", 795},
        {"Weff,yb=", "ostweffy2b", "ostweffy1b", 1095},
        {"My,Rd =", "oMycRd2", "oMycRd1", 1395},
    };
    for (const auto& r : rows) {
        c.push_back({std::string("lbl_") + r.top_flange, K::label, "fr4", r.caption, caption_l, r.top, caption_w,
                     row_height});
        c.push_back({r.top_flange, K::label, "fr4", "", top_column, r.top, 1900, row_height});
        c.push_back({r.bottom_flange, K::label, "fr4", "", bottom_column, r.top, 1600, row_height});
    }
    c.push_back({"lbl_ovrzd", K::label, "fr4", "Vc,z,Rd =", caption_l, 1890, caption_w, row_height});
    c.push_back({"ovrzd", K::label, "fr4", "", top_column, 1890, 1900, row_height});
    return c;
}

// The tube: d and t, the forming option under them; the properties in one column and the capacities beside
// them (the activation sets the frames side by side).
Control_table tube()
{
    Control_table c = drawing_and_fields({{"istd", "d ="}, {"isttw", "t ="}},
                                         {{"opthot", "Hot finished"}, {"optcold", "Cold formed"}});
    constexpr double frame_height = frame_first_row + 5 * property_pitch + 150;
    c.push_back({"fr3", K::frame, "", "Section property", 0, 0, frame_design_width / 2, frame_height, blue_caption});
    double top = frame_first_row;
    for (const Field_row& r : {Field_row{"osta", "A ="}, Field_row{"ostix", "Ix ="}, Field_row{"ostiy", "Iy ="},
                               Field_row{"ostwely", "Wel,y ="}, Field_row{"ostwply", "Wpl,y ="}}) {
        add_caption_and_value(c, "fr3", r.caption, r.name, frame_caption_left, top, 900, 1950);
        top += property_pitch;
    }
    c.push_back({"fr4", K::frame, "", "Capacity", 0, 0, frame_design_width / 2, frame_height, blue_caption});
    add_caption_and_value(c, "fr4", "Sectionclass: ", "osectionclass", frame_caption_left, frame_first_row, 1200, 600,
                          no_flags);
    add_caption_and_value(c, "fr4", "My,Rd =", "omyd", frame_caption_left, frame_first_row + 300, 900, 1950);
    add_caption_and_value(c, "fr4", "Vc,z,Rd =", "ovzd", frame_caption_left, frame_first_row + 600, 900, 1950);
    return c;
}

// The general section: a column of properties, each with its caption and unit, the class option under them
// and the drawing beside them. Iz is reached last by Tab; OK comes before the class option. The name takes
// no more characters than the project file keeps of it.
Control_table general()
{
    constexpr int general_ident_box_length = static_cast<int>(general_ident_length);
    constexpr double first_top = 180, pitch = 360;
    constexpr double caption_l = 120, caption_w = 780;
    constexpr double box_l = 960, box_w = 1300;
    constexpr double unit_l = 2340, unit_w = 480;
    const struct {
        const char* name;
        const char* caption;
        const char* unit;
        int tab_index;
        int max_length = 0;
    } rows[] = {
        {"iident", "Ident:", "", 0, general_ident_box_length},
        {"istax", "Ax =", "mm2", 1},     {"istaz", "Az =", "mm2", 2},
        {"istix", "Ix =", "mm4", 3},     {"istiy", "Iy =", "mm4", 4},       {"istiz", "Iz =", "mm4", 11},
        {"istiw", "Iw =", "mm6", 5},     {"istwely", "Wel,y =", "mm3", 6},  {"istwply", "Wpl,y =", "mm3", 7},
    };
    Control_table c;
    double top = first_top;
    for (const auto& r : rows) {
        const double label_top = top + (field_height - row_height) / 2;
        c.push_back({std::string("lbl_") + r.name, K::label, "", r.caption, caption_l, label_top, caption_w, row_height});
        c.push_back({r.name, K::text, "", "", box_l, top, box_w, field_height, no_flags, {}, r.tab_index, r.max_length});
        if (*r.unit)
            c.push_back({std::string("unit_") + r.name, K::label, "", r.unit, unit_l, label_top, unit_w, row_height});
        top += pitch;
    }
    constexpr double drawing_left = 3000;
    c.push_back({"pic1", K::picture, "", "", drawing_left, first_top, section_drawing_width, section_drawing_height});
    const double class_top = first_top + section_drawing_height + 120;
    constexpr double class_width = 4500, class_height = 1260;
    c.push_back({"Frame1", K::frame, "", "Cross Section Class", caption_l, class_top, class_width, class_height,
                 blue_caption});
    c.push_back({"lbl_my", K::label, "Frame1", "My:", 150, 330, 450, row_height});
    // The option pair in a borderless inner frame of its own.
    c.push_back({"fra_my_class", K::picture, "Frame1", "", 650, 300, 2400, field_height});
    c.push_back({"opMy1", K::option, "fra_my_class", "1-2", 0, 0, 1000, field_height, no_flags, {}, 10});
    c.push_back({"opMy3", K::option, "fra_my_class", "3", 1200, 0, 800, field_height, no_flags, {}, 9});
    c.push_back({"lbl_class_note", K::label, "Frame1", "Only Cross Section Classes 1-3 is available for this profile",
                 150, 720, class_width - 300, 2 * row_height, wraps});
    c.push_back({"Command1", K::button, "", "OK", drawing_left + section_drawing_width - ok_width,
                 class_top + class_height - ok_height, ok_width, ok_height, no_flags, {}, 8});
    return c;
}
}

const Control_table& Dimension_entry_dialog_controls(const char* dialog)
{
    static const Control_table tables[] = {welded_i(), mono_i(), welded_box(), hat_box(true),
                                           hat_box(false), box_unequal_flanges(), tube(), general()};
    static_assert(std::size(tables) == std::size(dimension_entry_dialogs));
    for (size_t i = 0; i < std::size(dimension_entry_dialogs); ++i)
        if (std::string(dimension_entry_dialogs[i]) == dialog)
            return tables[i];
    Zolm_check(false, "no dimension-entry dialog of that name");
    return tables[0];
}
