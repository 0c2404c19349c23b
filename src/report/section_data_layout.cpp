// One place for the grid, the headings and the data line of the section-data blocks.
#include "report/section_data_layout.h"

#include "checks/not_verifiable_reason.h"
#include "model/language_text.h"
#include "model/model.h"
#include "platform/number_format.h"

std::string Dimensions_heading()
{
    return In_language("Dimensions and weight:", "Dimensjoner og vekt:");
}

std::string Properties_heading()
{
    return In_language("Section property:", "Tverrsnittsdata:");
}

std::string Capacity_heading()
{
    return In_language("Capacity:", "Kapasiteter:");
}

std::string Section_class_label()
{
    return In_language("Section class:", "Tverrsnitts klasse:");
}

std::string Section_class_text(float section_class)
{
    // The "0" pattern prints the class as a whole number; an unverifiable section gets the
    // not-verifiable words instead of a class that may belong to another section.
    if (!sec_valid)
        return Not_verifiable_words();
    return Format_number(section_class, "0");
}

float Class_edge_in_report_language(float edge)
{
    constexpr float norwegian_class_shift = 2;
    // Only the exact code "Nor" shifts the edge, so standard_group_3.edge 107 becomes 109 in
    // Norwegian and stays 107 in any other language.
    return language_code == "Nor" ? edge + norwegian_class_shift : edge;
}

Section_data_block::Section_data_block(Printer_page& page, float x, float y, float pitch)
    : page_(page), x_(x), y_(y), pitch_(pitch), line_y_(y)
{
}

Section_data_block::~Section_data_block()
{
    // Bold is turned off again here, so the page always leaves the block with bold off.
    page_.set_font_bold(false);
}

void Section_data_block::begin_group(const Section_data_column& column, const std::string& heading, bool gap)
{
    column_ = column;
    page_.set_current_x(x_of(column.left));
    page_.set_current_y(y_);
    page_.set_font_bold(true);
    page_.print(heading);
    page_.set_font_bold(false);
    // line_y_ starts at the heading's y because next_line subtracts the pitch before each line;
    // with y = 100, pitch 3.5 and gap set, the first line lands at 95.5.
    line_y_ = gap ? y_ - 1 : y_;
}

float Section_data_block::next_line()
{
    // Every line of a group passes through here, so the lines step down by exactly one pitch each,
    // in call order.
    line_y_ -= pitch_;
    return line_y_;
}

void Section_data_block::begin_underlined_group(const Section_data_column& column, const std::string& heading)
{
    column_ = column;
    // Unlike begin_group, an underlined group never takes the one-unit gap, so its first line is
    // exactly one pitch below the heading.
    line_y_ = y_;
    page_.set_current_x(x_of(column.left));
    page_.set_current_y(y_);
    page_.set_font_underline(true);
    page_.print(heading);
    page_.set_font_underline(false);
}

void Section_data_block::underlined_line(const std::string& text)
{
    page_.set_current_x(x_of(column_.left));
    page_.set_current_y(next_line());
    page_.set_font_underline(true);
    page_.print(text);
    page_.set_font_underline(false);
}

void Section_data_block::right_aligned(float x, float y, const std::string& text)
{
    // The start x is the end x minus the measured width. Same_line keeps the print position at the
    // text's end, so a unit printed next follows it directly.
    page_.set_current_x(x - page_.text_width(text));
    page_.set_current_y(y);
    page_.print(text, Print_end::same_line);
}

void Section_data_block::data_line(const std::string& label, const char* equals, double value, const char* pattern,
                                   const std::string& unit)
{
    // This overload uses the equals column of the group that was begun last.
    data_line(label, equals, column_.equals, value, pattern, unit);
}

void Section_data_block::data_line(const std::string& label, const char* equals, float equals_offset, double value,
                                   const char* pattern, const std::string& unit)
{
    line_with_text(label, equals, equals_offset, Format_number(value, pattern), unit);
}

void Section_data_block::resistance_line(const std::string& label, const char* equals, double value,
                                         const char* pattern, const std::string& unit)
{
    resistance_line(label, equals, column_.equals, value, pattern, unit);
}

void Section_data_block::resistance_line(const std::string& label, const char* equals, float equals_offset,
                                         double value, const char* pattern, const std::string& unit)
{
    // sec_valid is read at print time. The unverifiable branch passes an empty unit, so no unit
    // follows the words.
    if (sec_valid)
        line_with_text(label, equals, equals_offset, Format_number(value, pattern), unit);
    else
        line_with_text(label, equals, equals_offset, Not_verifiable_words(), "");
}

void Section_data_block::line_with_text(const std::string& label, const char* equals, float equals_offset,
                                        const std::string& text, const std::string& unit)
{
    const float y = next_line();
    page_.text(x_of(column_.left), y, label);
    page_.text(x_of(equals_offset), y, equals);
    // The value must be printed before the unit, because the unit is printed at the position that
    // right_aligned leaves behind the value.
    right_aligned(x_of(column_.edge), y, text);
    page_.print(unit);
}

void Section_data_block::class_line(float edge, float section_class)
{
    const float y = next_line();
    page_.text(x_of(column_.left), y, Section_class_label());
    // No unit is printed after the class, and the position stays behind it so that a caller can
    // continue the line.
    right_aligned(x_of(edge), y, Section_class_text(section_class));
}

void Print_torsion_to_elastic_modulus(Section_data_block& block)
{
    // All five lines use the columns of the current group, so the caller must have begun a group
    // first.
    block.data_line("Ix", equals_at, sec_it, property_pattern, " mm4");
    block.data_line("Iy", equals_at, sec_iy, property_pattern, " mm4");
    block.data_line("Iz", equals_at, sec_iz, property_pattern, " mm4");
    block.data_line("Iw", equals_at, sec_iw, property_pattern, " mm6");
    block.data_line("Wel,y", equals_at, sec_wel_y, property_pattern, " mm3");
}

void Print_capacity_group(Section_data_block& block, float class_edge, float section_class)
{
    // The heading is printed without a gap, so the class line is the first line one pitch below
    // it, ahead of the two resistances.
    block.begin_group(standard_group_3, Capacity_heading(), false);
    block.class_line(class_edge, section_class);
    block.resistance_line("My,Rd", equals_spaced, sec_my_rd, resistance_pattern, " kNm");
    block.resistance_line("Vc,z,Rd", equals_spaced, sec_vz_rd_shown, resistance_pattern, " kN");
}
