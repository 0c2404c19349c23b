// Chapter 1.0: the steel grade with fy and E, the partial factors, and the notes on the design basis
// (elastic design of a class 1-2 section, plate buckling left out).
#include <algorithm>
#include <string>

#include "model/language_text.h"
#include "model/model.h"
#include "platform/number_format.h"
#include "report/chapter_headings.h"

namespace {
constexpr const char* body_font = "Times New Roman";
constexpr const char* material_label = "Material :";
constexpr int16_t last_grade_name_row = 30;

// Right edges and left edges from x, on the material line and the factor line.
constexpr float grade_end_dx = 31;
constexpr float general_grade_end_dx = 30;
constexpr float fy_label_dx = 48;
constexpr float fy_end_dx = 65;
constexpr float fy_unit_dx = 67;
constexpr float e_label_dx = 90;
constexpr float e_end_dx = 107;
constexpr float e_unit_dx = 109;
constexpr float factors_sign_dx = 15;
constexpr float factors_end_dx = 32;
constexpr float class_note_dx = 48;
constexpr float class_note_second_dx = 78;
// The buckling note stands at a place of the page, whatever x is.
constexpr float buckling_note_x = 120;
// The factor line and the notes below the material line.
constexpr float factors_drop = 3;
constexpr float notes_drop = 4;

constexpr int16_t flag_set = -1;

void right_aligned(Printer_page& page, float right, float y, const std::string& text)
{
    page.text(right - page.text_width(text), y, text);
}

// The grade ends at its edge; a long name of the table ("S460 NH/NLH (EN 10210)", 31 mm in Times 8) would
// reach back over the label and both would be unreadable, so it starts one blank behind the label instead.
void grade_name(Printer_page& page, float x, float right, float y, const std::string& name)
{
    const double label_end = x + page.text_width(std::string(material_label) + " ");
    page.text(std::max(static_cast<double>(right) - page.text_width(name), label_end), y, name);
}

// A grade of the material table has its name; the user's own grade (the last row) and an index outside the
// table are "General".
bool table_grade()
{
    return steel_grade_index >= 0 && steel_grade_index < steel_grade_last && steel_grade_index <= last_grade_name_row;
}

// The families with unequal flanges, classed once for each compressed flange.
bool classed_per_compressed_flange(int type)
{
    return type == section_mono_i || Is_hat_shaped_box(type) || type == section_box_unequal;
}

// Elastic design changes the design of class 1 and 2 only. The class is the current family's own: the tube
// and the families with unequal flanges never write sec_class (0 for them); with unequal flanges elastic
// design applies to the side whose compressed flange is class 1-2. A section that cannot be verified has no
// class of its own: no note.
bool class_note_applies()
{
    if (option_elastic_design == 0 || !sec_valid)
        return false;
    if (section_type == section_tube)
        return tube_class <= 2;
    if (classed_per_compressed_flange(section_type))
        return sec_class_topc <= 2 || sec_class_botc <= 2;
    return sec_class <= 2;
}

// The tube and the general section have no plates to buckle, so no note.
std::string buckling_note()
{
    const int type = section_type;
    const bool plated = (type >= section_hea && type <= section_cfrhs) ||
                        (type >= section_inp && type <= section_box_unequal) ||
                        (type >= section_british_u && type <= section_british_c);
    if (!plated)
        return {};
    const bool no_web = option_no_web_buckling == flag_set;
    const bool no_flange = option_no_flange_buckling == flag_set;
    if (no_web && no_flange)
        return In_language("Flange/web buckling not taken into account.", "Ingen flens eller steg buling.");
    if (no_web)
        return In_language("Web buckling not taken into account.", "Ingen steg buling.");
    if (no_flange)
        return In_language("Flange buckling not taken into account.", "Ingen flens buling.");
    return {};
}
}

void Print_general_data(Printer_page& page, float x, float y, int16_t size)
{
    page.set_font(body_font, size, false);
    page.set_font_italic(false);

    page.text(x, y, material_label);
    if (table_grade())
        grade_name(page, x, x + grade_end_dx, y, steel_grade_name[steel_grade_index]);
    else
        grade_name(page, x, x + general_grade_end_dx, y, "General");
    page.text(x + fy_label_dx, y, "fy =");
    // fy is placed by the width of its plain form (235.5) but printed as a whole number (236): only a whole
    // fy ends exactly at the right edge.
    page.text(x + fy_end_dx - page.text_width(Format_general(steel_fy)), y, Format_number(steel_fy, "#"));
    page.text(x + fy_unit_dx, y, "MPa");
    page.text(x + e_label_dx, y, "E =");
    right_aligned(page, x + e_end_dx, y, Format_number(steel_e_modulus, "0.00E+0"));
    page.text(x + e_unit_dx, y, "MPa");

    page.text(x, y - factors_drop, "gm0 / gm1");
    page.text(x + factors_sign_dx, y - factors_drop, "=");
    right_aligned(page, x + factors_end_dx, y - factors_drop,
                  Format_number(gamma_m0, "0.00") + " / " + Format_number(gamma_m1, "0.00"));
    if (class_note_applies()) {
        page.text(x + class_note_dx, y - notes_drop,
                  In_language("Cross section Class 1-2:", "Tverrsnittsklasse 1-2:"));
        page.text(x + class_note_second_dx, y - notes_drop, In_language("Elastic design", "Elastisk design"));
    }
    if (const std::string note = buckling_note(); !note.empty())
        page.text(buckling_note_x, y - notes_drop, note);
}
