// The blocks of the hat-shaped boxes and of the box with unequal flanges: one design, of which the box
// differs in the texts and equals signs of the table below and has no flange-loading note.
#include <string>

#include "model/language_text.h"
#include "model/model.h"
#include "platform/number_format.h"
#include "report/report_pages.h"
#include "report/section_data_blocks.h"
#include "report/section_data_flange_cases.h"
#include "report/section_data_layout.h"
#include "report/wrapped_text.h"

namespace {
constexpr Section_data_column group_1{0, 8, 20};
constexpr Section_data_column group_2{40, 50, 70};
// The note stands half a pitch below the next line of group 1, under the lowest possible line of group 3.
constexpr float note_pitches = 10.5f;
// Room the note keeps from the frame's right edge.
constexpr double note_edge_clearance = 1;
constexpr const char* mm = " mm";

struct Hat_box_variant {
    const char* plate_equals;  // the equals text of h, c, tw, tf1 and tf2
    float b1, b2;
    const char* c_pattern;
    bool flange_loading_note;
    std::string properties_heading;
    bool underlined_properties_heading;
    const char* properties_equals;
    float plastic_equals;  // offset from x of the Wpl,y line's equals text
    Flange_case_texts cases;
};

Hat_box_variant Hat_shaped()
{
    const bool equal_flanges = section_type == section_hat_box_equal;
    return {equals_at,
            equal_flanges ? hsq_b1 : hsq2_b1,
            equal_flanges ? hsq_b2 : hsq2_b2,
            one_decimal_pattern,
            true,
            In_language("Weight and Section property:", "Vekt og Tverrsnittsdata:"),
            false,
            equals_at,
            51,
            {In_language("Top flange in compression:", "Topflens i trykk:"),
             In_language("Bottom flange in compression:", "Bunnflens i trykk:"), "Weff,yt", "Weff,yb",
             flange_cases_effective_equals}};
}

Hat_box_variant Box_unequal()
{
    return {equals_spaced, sec_b1, sec_b2, whole_pattern, false, "Weight and Section property:", true,
            equals_spaced, group_2.equals,
            {"Topflange in compression:", "Bottom flange in compression:", "Wyeffyt", "Wyeffyb",
             flange_cases_effective_equals}};
}

// The line load on the bottom flange that My,Rd allows for: of a box with equal flanges the share that one
// flange carries, of one with unequal flanges the whole load.
float Flange_line_load()
{
    if (section_type == section_hat_box_equal)
        return hsq_load_share_pct * hsq_line_load / 100.0f;
    return hsq_line_load;
}

void Print_flange_loading_note(Section_data_block& block, float y, float pitch)
{
    if (hsq_flange_load_option != 0 || hsq_line_load == 0)
        return;
    const std::string prefix = In_language("Note: My,Rd takes into account flange loading of ",
                                           "Nb: My,Rd tar hensyn til følgende flenslast  ");
    if (prefix.empty())
        return;
    const std::string suffix = In_language(" kN/m flange (incl. loadf)", " kN/m flens (inkl. lastf)");
    // Wrapped at its blanks within the frame, at the block's size, in two lines.
    Printer_page& page = block.page();
    const std::string note = prefix + Format_number(Flange_line_load(), resistance_pattern) + suffix;
    const double left = block.x_of(group_2.left);
    const double width = report_right - note_edge_clearance - left;
    constexpr int note_lines = 2;
    Print_fitted_lines(page, left, y - note_pitches * pitch,
                       Fit_lines(page, note, width, note_lines * pitch, page.font().size, note_lines));
}

void Print_hat_box_block(Printer_page& page, float x, float y, float pitch, const Hat_box_variant& variant)
{
    Section_data_block block(page, x, y, pitch);

    block.begin_group(group_1, In_language("Dimensions:", "Dimensjoner:"), false);
    block.data_line("h", variant.plate_equals, sec_h, whole_pattern, mm);
    block.data_line("b1", equals_spaced, variant.b1, whole_pattern, mm);
    block.data_line("b2", equals_spaced, variant.b2, whole_pattern, mm);
    block.data_line("c", variant.plate_equals, sec_c, variant.c_pattern, mm);
    block.data_line("tw", variant.plate_equals, sec_tw, one_decimal_pattern, mm);
    block.data_line("tf1", variant.plate_equals, sec_tf1, one_decimal_pattern, mm);
    block.data_line("tf2", variant.plate_equals, sec_tf2, one_decimal_pattern, mm);
    block.data_line("ez-el", equals_spaced, sec_z_elastic, one_decimal_pattern, mm);
    block.data_line("ez-pl", equals_spaced, sec_z_plastic, one_decimal_pattern, mm);

    if (variant.flange_loading_note)
        Print_flange_loading_note(block, y, pitch);

    if (variant.underlined_properties_heading)
        block.begin_underlined_group(group_2, variant.properties_heading);
    else
        block.begin_group(group_2, variant.properties_heading, false);
    block.data_line("g", variant.properties_equals, sec_mass, one_decimal_pattern, " kg/m");
    block.data_line("S", variant.properties_equals, sec_surface, three_decimals_pattern, " m2/m");
    block.data_line("A", variant.properties_equals, sec_area, whole_pattern, " mm2");
    block.data_line("Iy", variant.properties_equals, sec_iy, property_pattern, " mm4");
    block.data_line("Wel,yt", variant.properties_equals, sec_wel_top, property_pattern, " mm3");
    block.data_line("Wel,yb", variant.properties_equals, sec_wel_bot, property_pattern, " mm3");
    block.data_line("Wpl,y", equals_spaced, variant.plastic_equals, sec_wpl_y, property_pattern, " mm3");

    Print_flange_cases(block, flange_cases_group, variant.cases);
}
}

void Print_section_data_hsq(Printer_page& page, float x, float y, float pitch)
{
    Print_hat_box_block(page, x, y, pitch, Hat_shaped());
}

void Print_section_data_box2(Printer_page& page, float x, float y, float pitch)
{
    Print_hat_box_block(page, x, y, pitch, Box_unequal());
}
