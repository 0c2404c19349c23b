// The dimension-entry dialogs share one design: a dimension frame "Dimension && Weight" whose picture box
// holds the fields (and the options of the box, the hat sections and the tube), a frame of section properties
// and a frame of capacities; the general section has its fields and class option only. Fields and options
// carry their place in the tab order, which leaves room for the buttons the dialogs add.
#include "dialogs/sections/dimension_entry_dialog_controls.h"

#include <iterator>
#include <string>

#include "dialogs/sections/section_drawing_parts.h"
#include "platform/invariant.h"

namespace {
using K = Control_kind;

Control_spec field(const char* name, const char* container, int tab_index)
{
    return {name, K::text, container, "", 0, 0, 0, 0, no_flags, {}, tab_index};
}
Control_spec option(const char* name, const char* container, const char* caption, int tab_index)
{
    return {name, K::option, container, caption, 0, 0, 0, 0, no_flags, {}, tab_index};
}
Control_spec frame(const char* name, const char* container, const char* caption)
{
    return {name, K::frame, container, caption, 0, 0, 0, 0, blue_caption};
}
void add_labels(Control_table& c, const char* container, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        c.push_back({name, K::label, container, "", 0, 0, 0, 0});
}

// The dimension frame with its picture box, which holds the fields.
Control_table dimension_frame()
{
    return {frame("fr2", "", "Dimension && Weight"), {"pic2", K::picture, "fr2", "", 0, 0, 0, 0}};
}
void add_property_frame(Control_table& c, std::initializer_list<const char*> labels)
{
    c.push_back(frame("fr3", "", "Section property"));
    add_labels(c, "fr3", labels);
}
void add_capacity_frame(Control_table& c, std::initializer_list<const char*> labels)
{
    c.push_back(frame("fr4", "", "Capacity"));
    add_labels(c, "fr4", labels);
}
// The capacity table of the singly symmetric I and the hat sections: a column for each flange in compression.
void add_two_flange_capacity_frame(Control_table& c)
{
    add_capacity_frame(c, {"osectionclass2", "osectionclass1", "ostweffy2t", "ostweffy1t", "ostweffy2b",
                           "ostweffy1b", "oMycRd2", "oMycRd1", "ovrzd"});
}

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

Control_table welded_i()
{
    Control_table c = drawing_and_fields({{"isth", "h ="}, {"istb1", "b ="}, {"isttw", "tw ="}, {"isttf", "tf ="}});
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

Control_table welded_box()
{
    Control_table c = dimension_frame();
    c.insert(c.end(), {field("isth", "pic2", 0), field("istb1", "pic2", 4), field("ista", "pic2", 1),
                       field("isttw", "pic2", 2), field("isttf", "pic2", 3), option("oweld0", "pic2", "Yes", 5),
                       option("oweld1", "pic2", "No", 6)});
    add_property_frame(c, {"ostg", "ostf", "osta", "ostiy", "ostix", "ostwely", "ostwply", "ostweffy", "ostiz",
                           "ostiw"});
    add_capacity_frame(c, {"osectionclass", "omyd", "ovzd"});
    return c;
}

// The equal-flange hat section holds its flange-loading option directly in the dimension frame, with the
// share of the load on one flange; the unequal one holds it in the picture box, without the share.
Control_table hat_box(bool equal_flanges)
{
    Control_table c = dimension_frame();
    c.insert(c.end(), {field("isth", "pic2", 0), field("istb1", "pic2", 1), field("istb2", "pic2", 2),
                       field("istc", "pic2", 3), field("isttw", "pic2", 4), field("isttf1", "pic2", 5),
                       field("isttf2", "pic2", 6)});
    if (equal_flanges)
        c.push_back(frame("Frame4", "fr2", "Consider flange loading (valid for q-load)"));
    else
        c.push_back(frame("Frame4", "pic2", "Consider flange loading (q-load)"));
    c.insert(c.end(), {option("opthsq0", "Frame4", "Yes", 7), option("opthsq1", "Frame4", "No", 8)});
    if (equal_flanges)
        c.insert(c.end(), {{"frame_loading", K::frame, "Frame4", "", 0, 0, 0, 0}, field("iload", "frame_loading", 11)});
    add_property_frame(c, {"ostg", "ostf", "osta", "ostiy", "ostwelyt", "ostwelyb", "ostwply", "ostezel",
                           "ostezpl"});
    add_two_flange_capacity_frame(c);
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
// and the drawing beside them. Iz is reached last by Tab; OK comes before the class option.
Control_table general()
{
    constexpr double first_top = 180, pitch = 360;
    constexpr double caption_l = 120, caption_w = 780;
    constexpr double box_l = 960, box_w = 1300;
    constexpr double unit_l = 2340, unit_w = 480;
    const struct {
        const char* name;
        const char* caption;
        const char* unit;
        int tab_index;
    } rows[] = {
        {"iident", "Ident:", "", 0},     {"istax", "Ax =", "mm2", 1},       {"istaz", "Az =", "mm2", 2},
        {"istix", "Ix =", "mm4", 3},     {"istiy", "Iy =", "mm4", 4},       {"istiz", "Iz =", "mm4", 11},
        {"istiw", "Iw =", "mm6", 5},     {"istwely", "Wel,y =", "mm3", 6},  {"istwply", "Wpl,y =", "mm3", 7},
    };
    Control_table c;
    double top = first_top;
    for (const auto& r : rows) {
        const double label_top = top + (field_height - row_height) / 2;
        c.push_back({std::string("lbl_") + r.name, K::label, "", r.caption, caption_l, label_top, caption_w, row_height});
        c.push_back({r.name, K::text, "", "", box_l, top, box_w, field_height, no_flags, {}, r.tab_index});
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
                                           hat_box(false), tube(), general()};
    static_assert(std::size(tables) == std::size(dimension_entry_dialogs));
    for (size_t i = 0; i < std::size(dimension_entry_dialogs); ++i)
        if (std::string(dimension_entry_dialogs[i]) == dialog)
            return tables[i];
    Zolm_check(false, "no dimension-entry dialog of that name");
    return tables[0];
}
