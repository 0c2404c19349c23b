// The layout that every section-data block of chapter 2.0 shares: three groups side by side (dimensions and
// weight, section properties, class and capacities), each with a bold heading on the block's first line, a
// left column for the labels, an equals column and a value edge where the right-aligned values end. A line
// that a family leaves out takes no room. The block prints in the font in force (Times New Roman at the body
// size after the 2.0 heading) and changes only its bold attribute (and the underline of the headings that
// some families underline), off again at the end.
#pragma once
#include <string>

#include "platform/printer_page.h"

// Offsets from the block's x.
struct Section_data_column {
    float left, equals, edge;
};
// The standard grid. Group 3 ends its values at 107 so that the longest unit behind them (" kNm", 6.4 at
// Times New Roman 8) ends 1.6 left of the frame at 185 when the block stands at x = 70, the equals sign at 95
// so that a resistance of five figures ("12345.6") keeps clear of it.
constexpr Section_data_column standard_group_1{0, 8, 20};
constexpr Section_data_column standard_group_2{40, 50, 67};
constexpr Section_data_column standard_group_3{85, 95, 107};

// The number patterns of the block.
constexpr const char* whole_pattern = "#0";
constexpr const char* one_decimal_pattern = "#0.0";
constexpr const char* three_decimals_pattern = "#0.000";
constexpr const char* resistance_pattern = "0.0";
constexpr const char* property_pattern = "0.000E+0";

// The two equals texts: the sign at the column, or one blank further right.
constexpr const char* equals_at = "=";
constexpr const char* equals_spaced = " = ";

// The headings of the three standard groups and the class label, in the report's language.
std::string Dimensions_heading();
std::string Properties_heading();
std::string Capacity_heading();
std::string Section_class_label();

// A block being printed from (x, y) with lines `pitch` apart.
class Section_data_block {
public:
    Section_data_block(Printer_page& page, float x, float y, float pitch);
    ~Section_data_block();
    Section_data_block(const Section_data_block&) = delete;
    Section_data_block& operator=(const Section_data_block&) = delete;

    // Starts a group in `column`: its heading, bold, on the block's first line; its first line one pitch
    // below, and with `gap` one page unit further down.
    void begin_group(const Section_data_column& column, const std::string& heading, bool gap);
    // The group's next line: the label at the left column, the equals text at the equals column, the value
    // in `pattern` ending at the value edge, and `unit` directly behind it (with its own leading blanks).
    void data_line(const std::string& label, const char* equals, double value, const char* pattern,
                   const std::string& unit);
    // The group's next line as a class line: the class label in the report's language at the left column,
    // and `section_class` as a whole number ending at `edge` (an offset from x). The position stays behind
    // the class, where some families go on with " My".
    void class_line(float edge, float section_class);
    // Moves to the group's next line and gives its y.
    float next_line();

    // Starts a group whose heading, on the block's first line, is underlined instead of bold; its first line
    // one pitch below. The groups that the blocks of the unequal flanges arrange by compressed flange.
    void begin_underlined_group(const Section_data_column& column, const std::string& heading);
    // The group's next line: `text` underlined at the left column.
    void underlined_line(const std::string& text);
    // A data line whose equals text stands at `equals_offset` from x instead of the group's equals column.
    void data_line(const std::string& label, const char* equals, float equals_offset, double value,
                   const char* pattern, const std::string& unit);
    // A data line of a figure that only a verifiable section has (an effective modulus, a resistance): for a
    // section that cannot be verified (sec_valid false) the figure would be another section's, and the line
    // says "not verifiable" in its place, without the unit.
    void resistance_line(const std::string& label, const char* equals, double value, const char* pattern,
                         const std::string& unit);
    void resistance_line(const std::string& label, const char* equals, float equals_offset, double value,
                         const char* pattern, const std::string& unit);

    Printer_page& page() { return page_; }
    float x_of(float offset) const { return x_ + offset; }
    const Section_data_column& column() const { return column_; }
    // The text `text` ending at x.
    void right_aligned(float x, float y, const std::string& text);

private:
    void line_with_text(const std::string& label, const char* equals, float equals_offset, const std::string& text,
                        const std::string& unit);

    Printer_page& page_;
    float x_, y_, pitch_;
    Section_data_column column_ = standard_group_1;
    float line_y_;
};

// The lines Ix, Iy, Iz, Iw and Wel,y of the current section, "=" at the equals column.
void Print_torsion_to_elastic_modulus(Section_data_block& block);

// Group 3 of the blocks with one class and nothing between the class and the resistances: the capacities'
// heading, the class ending at `class_edge` (an offset from x), My,Rd and Vc,z,Rd with " = ".
void Print_capacity_group(Section_data_block& block, float class_edge, float section_class);

// The class as a whole number in plain digits (a class left at 0 prints 0); "not verifiable" for a section
// that cannot be verified, whose class may be another section's.
std::string Section_class_text(float section_class);
// Where the blocks that make room for the longer Norwegian class label end the class: two units right of
// `edge` in Norwegian.
float Class_edge_in_report_language(float edge);
