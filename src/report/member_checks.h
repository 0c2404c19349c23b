// Chapter 7.0, the section and stability control: per member the governing positive moment, negative
// moment and shear of the section check and the lateral-torsional buckling of each flange, each as label,
// design value / resistance, utilisation and criterion, from the check results of the last recalculation.
#pragma once
#include <cstdint>
#include <string>

#include "platform/printer_page.h"

// The texts of one section line. Printed as: label, "=", values, "=", utilisation (bold), then note, prefix
// and position as one text. A line that cannot be verified has only its label and the utilisation text.
// A failing utilisation and the words "not verifiable" print dark red, so that they stand out on paper as
// on the screen, in colour or in black and white (bold). The limit 1.0 of the note takes the system's
// decimal mark; its clause number keeps its points.
struct Check_line_texts {
    std::string label;
    std::string values;  // design value " / " resistance
    std::string utilisation;
    std::string note;  // the criterion, "<" while the utilisation is below 1.0 and ">=" from 1.0 up
    std::string position_prefix;
    std::string position;  // x of the governing point in m; empty when there is no such point
    bool not_verifiable = false;
    bool fails = false;  // utilisation 1.0 or more: printed dark red, as the screen shows it
};

// The texts of one flange's buckling line: flange label, ratio label and values as one text, "=",
// utilisation (bold), then note, prefix and segment. Not verifiable as above.
struct Ltb_line_texts {
    std::string flange_label;
    std::string ratio_label;
    std::string values;
    std::string utilisation;
    std::string note;
    std::string segment_prefix;  // with restraint points only
    std::string segment;
    bool not_verifiable = false;
    bool fails = false;
};

struct Member_section_lines {
    Check_line_texts mpos;
    Check_line_texts mneg;
    Check_line_texts shear;
};

// A flange that is continuously restrained has no texts: it prints its message instead.
struct Member_ltb_lines {
    Ltb_line_texts top;
    Ltb_line_texts bottom;
};

// Prints members `first_member` to `last_member` (members outside 1..5 are skipped; a first member past the
// last prints nothing and leaves the position as it was) from (x, y) down, in the font in force, which must
// have underline off. Leaves the current position one text line below the last line printed, bold and
// underline off. The member blocks follow one another without a page break.
void Print_member_checks(Printer_page& page, float x, float y, int16_t first_member, int16_t last_member);

// The texts of member `member` at the governing combination of each check. A member outside 1..5 is a fault
// of the program (an always-on check), here and in Print_ltb_lines.
Member_section_lines Prepare_section_lines(int16_t member);
Member_ltb_lines Prepare_ltb_lines(int16_t member);

// One section line at (x, y), columns by section type.
void Print_mpos_line(Printer_page& page, float x, float y, const Member_section_lines& lines);
void Print_mneg_line(Printer_page& page, float x, float y, const Member_section_lines& lines);
void Print_shear_line(Printer_page& page, float x, float y, const Member_section_lines& lines);
// The top and the bottom flange's line of `member`, each 4 below the previous y (y is lowered twice).
void Print_ltb_lines(int16_t member, Printer_page& page, float x, float& y, const Member_ltb_lines& lines);
