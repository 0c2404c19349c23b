// The table-pick dialogs share one design: the list and OK in a column on the left of the dimension frame,
// the dimension values in a column on its right, the properties in two columns and the capacities under
// them. What differs is the table at the end of the file. Places are twips.
#include "dialogs/sections/table_pick_dialog_controls.h"

#include <cstring>
#include <map>

#include "dialogs/sections/section_drawing_parts.h"
#include "platform/invariant.h"

namespace {
using K = Control_kind;

// The family drawing.
constexpr double drawing_width = section_drawing_width;
constexpr double drawing_height = section_drawing_height;
// The dimension frame beside it, as high as the drawing; its picture box takes 98 % of its width and 90 %
// of its height, 5 % of its width down from its top.
constexpr double list_box_height = 0.9 * drawing_height;
constexpr double list_box_left = 0.01 * drawing_height;
// Property and capacity frames under the drawing, across the dialog (their activation sets the width).
constexpr double property_frame_height = 2085;

// The left column of the list box: the list, the turn button and OK.
constexpr double list_left = 60;
constexpr double list_top = 90;
constexpr double list_width = 1830;
constexpr double ok_width = 1000;
constexpr double ok_height = 375;
constexpr double ok_left = list_left + (list_width - ok_width) / 2;
constexpr double turn_size = 600;
constexpr double turn_left = list_left + (list_width - turn_size) / 2;
constexpr double below_list = 540;
// The sub-type options under the list, side by side in their frame.
constexpr double subtype_frame_top = list_top + 465;
constexpr double subtype_frame_height = 600;
constexpr double subtype_top = 255;
constexpr double subtype_margin = 30;
// The frame reaches a little beyond the list on both sides, short of the line between the columns.
constexpr double subtype_frame_left = list_left - 30;
constexpr double subtype_frame_width = list_width + 90;
constexpr double subtype_mark_width = 330;  // the option's round mark and the space after it
constexpr double subtype_letter_width = 110;
// The dimension column, right of the line between the columns.
constexpr double row_height = 255;
constexpr double dimension_pitch = 300;
constexpr double dimension_caption_left = 2085;
constexpr double dimension_caption_width = 480;
constexpr double dimension_value_width = 1200;
// The corner-radius tip: three lines of text in a border.
constexpr double tip_width = 1800;
constexpr double tip_height = 690;

// Rows in a frame start under its caption.
constexpr double frame_first_row = 300;
constexpr double property_pitch = 285;
constexpr double caption_left = 150;

std::string caption_label(const char* value_label, const char* caption_name)
{
    return caption_name ? std::string(caption_name) : std::string("lbl_") + value_label;
}

// A caption and its right-aligned value label, side by side.
void add_value_row(Control_table& c, const char* container, const char* caption, const char* label, double left,
                   double top, double caption_width, double value_width, const char* caption_name = nullptr)
{
    c.push_back({caption_label(label, caption_name), K::label, container, caption, left, top, caption_width,
                 row_height});
    c.push_back({label, K::label, container, "", left + caption_width, top, value_width, row_height, right_aligned});
}

// The picture box of the frame at the place the activation gives it: 98 % of the frame's width, 90 % of its
// height, 5 % of its width down from its top.
void add_dimension_frame(Control_table& c, const char* caption, double width)
{
    c.push_back({"fr2", K::frame, "", caption, 0, 0, width, drawing_height, blue_caption});
    c.push_back({"pic2", K::picture, "fr2", "", list_box_left, 0.05 * width, 0.98 * width, list_box_height});
}

// Mass and surface close the dimension column at `row`.
void add_mass_and_surface(Control_table& c, int row)
{
    for (const Dimension_row& r : {Dimension_row{"g =", "ostg"}, Dimension_row{"S =", "ostf"}})
        add_value_row(c, "pic2", r.caption, r.label, dimension_caption_left, list_top + row++ * dimension_pitch,
                      dimension_caption_width, dimension_value_width);
}

void add_property_frame(Control_table& c, bool short_modulus_captions, double width)
{
    c.push_back({"fr3", K::frame, "", "Section property", 0, 0, width, property_frame_height, blue_caption});
    const Dimension_row left_column[] = {
        {"A =", "osta"},
        {"Iy =", "ostiy"},
        {"Ix =", "ostix"},
        {short_modulus_captions ? "Wely =" : "Wel,y =", "ostwely"},
        {short_modulus_captions ? "Wply =" : "Wpl,y =", "ostwply"},
        {short_modulus_captions ? "Weffy =" : "Weff,y =", "ostweffy"},
    };
    const Dimension_row right_column[] = {{"Iz =", "ostiz"}, {"Iw =", "ostiw"}};
    double top = frame_first_row;
    for (const Dimension_row& r : left_column) {
        add_value_row(c, "fr3", r.caption, r.label, caption_left, top, 900, 1950);
        top += property_pitch;
    }
    top = frame_first_row;
    for (const Dimension_row& r : right_column) {
        add_value_row(c, "fr3", r.caption, r.label, 3600, top, 600, 1950);
        top += property_pitch;
    }
}

void add_capacity_frame(Control_table& c, double width, double height)
{
    c.push_back({"fr4", K::frame, "", "Capacity", 0, 0, width, height, blue_caption});
    add_value_row(c, "fr4", "Cross Section Class: ", "osectionclass", caption_left, frame_first_row, 1800, 600);
    c.push_back({"lbl_class_my", K::label, "fr4", "(My)", caption_left + 2460, frame_first_row, 600, row_height});
    add_value_row(c, "fr4", "My,Rd =", "omyd", caption_left, frame_first_row + 300, 900, 1950);
    add_value_row(c, "fr4", "Vc,z,Rd =", "ovzd", caption_left, frame_first_row + 600, 900, 1950);
}

Table_pick_design design_of(const std::string& dialog)
{
    const std::vector<Dimension_row> i_section = {
        {"h =", "sth"}, {"b =", "stb"}, {"tw =", "sttw"}, {"tf =", "sttf"}, {"r =", "str"}};
    const std::vector<Dimension_row> channel = {{"h =", "sth"},   {"b =", "stb"},  {"tw =", "sttw"},
                                                {"tf =", "sttf"}, {"r =", "str"},  {"et =", "ste"},
                                                {"es =", "stes"}};
    const std::vector<Dimension_row> hollow = {{"h =", "sth"}, {"b =", "stb"}, {"t =", "sttw"}, {"r =", "str"}};
    // The hot-finished tubes show their one corner radius as a tool tip; the cold-formed ones show a tip of
    // their three.
    const char* hot_radius = " r = 1.5*t ";
    if (dialog == "p05")
        return {.dimension_frame = "Dimension", .dimensions = channel};
    if (dialog == "p06")
        return {.dimension_frame = "Dimensions && Weight", .dimensions = hollow, .radius_tool_tip = hot_radius};
    if (dialog == "p07")
        return {.dimension_frame = "Dimensions && Weight", .dimensions = hollow, .turn_button = true,
                .radius_tool_tip = hot_radius, .short_modulus_captions = true};
    if (dialog == "p08")
        return {.dimension_frame = "Dimensions && Weight", .dimensions = hollow, .corner_radius_tip = true,
                .short_modulus_captions = true};
    if (dialog == "p09")
        return {.dimension_frame = "Dimensions && Weight", .dimensions = hollow, .turn_button = true,
                .corner_radius_tip = true, .short_modulus_captions = true};
    // INP and the British families: the frames of the property display at their design sizes; INP with a
    // narrower dimension frame, the channels UNP and PFC/CH with a wider one and their radii and distances.
    const std::vector<Dimension_row> channel_two_radii = {
        {"h =", "sth"}, {"b =", "stb"}, {"tw =", "sttw"}, {"tf =", "sttf"},
        {"r1 =", "str1"}, {"r2 =", "str2"}, {"et =", "ste"}, {"es =", "stes"}};
    const std::vector<Dimension_row> british_channel = {
        {"h =", "sth"}, {"b =", "stb"}, {"tw =", "sttw"}, {"tf =", "sttf"},
        {"et =", "ste"}, {"es =", "stes"}, {"r =", "str", "lr1"}, {"r2 =", "str2", "lr2"}};
    Table_pick_design profile = {.dimension_frame = "Dimension && Weight", .dimensions = i_section,
                                 .property_frame_width = 8205, .capacity_frame_width = 9765,
                                 .capacity_frame_height = 1785};
    if (dialog == "p15") {
        profile.dimension_frame_width = 4230;
        return profile;
    }
    if (dialog == "p16") {
        profile.dimension_frame = "Dimension";
        profile.dimensions = channel_two_radii;
        profile.dimension_frame_width = 4755;
        return profile;
    }
    if (dialog == "p101") {
        profile.subtypes = {"UB", "UC", "UBP"};
        return profile;
    }
    if (dialog == "p102")
        return profile;
    if (dialog == "p103") {
        profile.dimension_frame = "Dimension";
        profile.dimensions = british_channel;
        profile.subtypes = {"PFC", "CH"};
        profile.dimension_frame_width = 4755;
        return profile;
    }
    return {.dimension_frame = "Dimension && Weight", .dimensions = i_section};
}
}

Control_table Table_pick_dialog_controls(const Table_pick_design& design)
{
    Control_table c = {{"pic1", K::picture, "", "", 0, 0, drawing_width, drawing_height}};
    add_dimension_frame(c, design.dimension_frame, design.dimension_frame_width);
    c.push_back({"Cbo", K::combo, "pic2", "", list_left, list_top, list_width, 315});
    double ok_top = list_top + below_list;
    if (!design.subtypes.empty()) {
        c.push_back({"fr11", K::frame, "pic2", "Profile type", subtype_frame_left, subtype_frame_top, subtype_frame_width,
                     subtype_frame_height, blue_caption});
        // Each option as wide as its mark and caption need, the frame's width shared in that proportion.
        double needed = 0;
        for (const char* caption : design.subtypes)
            needed += subtype_mark_width + subtype_letter_width * static_cast<double>(std::strlen(caption));
        const double share = (subtype_frame_width - 2 * subtype_margin) / needed;
        double left = subtype_margin;
        for (size_t i = 0; i < design.subtypes.size(); ++i) {
            const double width =
                share * (subtype_mark_width + subtype_letter_width * static_cast<double>(std::strlen(design.subtypes[i])));
            c.push_back({"prof" + std::to_string(i + 1), K::option, "fr11", design.subtypes[i], left, subtype_top,
                         width, row_height});
            left += width;
        }
        ok_top = subtype_frame_top + subtype_frame_height + 225;
    }
    if (design.turn_button) {
        c.push_back({"cbuttbucklingy", K::graphic_button, "pic2", "", turn_left, ok_top, turn_size, turn_size});
        ok_top += turn_size + 120;
    }
    c.push_back({"Command1", K::button, "pic2", "OK", ok_left, ok_top, ok_width, ok_height});
    int row = 0;
    for (const Dimension_row& r : design.dimensions) {
        add_value_row(c, "pic2", r.caption, r.label, dimension_caption_left, list_top + row++ * dimension_pitch,
                      dimension_caption_width, dimension_value_width, r.caption_name);
        if (std::string(r.label) == "str")
            c.back().tooltip = design.radius_tool_tip;
    }
    add_mass_and_surface(c, row);
    if (design.corner_radius_tip)
        c.push_back({"tooltip", K::label, "pic2", "", 0, 0, tip_width, tip_height,
                     hidden | light_yellow | bordered | centred});
    add_property_frame(c, design.short_modulus_captions, design.property_frame_width);
    add_capacity_frame(c, design.capacity_frame_width, design.capacity_frame_height);
    return c;
}

const Control_table& Table_pick_dialog_controls(const std::string& dialog)
{
    static const std::map<std::string, Control_table> tables = [] {
        std::map<std::string, Control_table> t;
        for (const char* name : rolled_family_dialogs)
            t[name] = Table_pick_dialog_controls(design_of(name));
        for (const char* name : hollow_section_dialogs)
            t[name] = Table_pick_dialog_controls(design_of(name));
        for (const char* name : profile_dialogs)
            t[name] = Table_pick_dialog_controls(design_of(name));
        return t;
    }();
    const auto it = tables.find(dialog);
    Zolm_check(it != tables.end(), "a table-pick dialog that has no table");
    return it->second;
}
