// Chapter 2.0: what the section is called, its drawing and its data, each chosen by the family.
#include "report/profile_chapter.h"

#include <iterator>

#include "model/language_text.h"
#include "model/model.h"
#include "platform/number_format.h"
#include "platform/picture_registry.h"
#include "report/section_data_blocks.h"

namespace {
// The selected row of a profile table; nullptr for a row outside it, which is never read.
template <std::size_t rows, std::size_t columns>
const float* table_row(const float (&table)[rows][columns], int16_t row)
{
    // A table needs at least four columns, so the reads of columns 1 to 3 by nominal_size and
    // three_columns stay inside a row; a narrower table does not compile.
    static_assert(columns > 3, "a designation reads columns 1 to 3");
    // A negative row, or one at or past the row count, gives nullptr. With 10 rows, both row 10
    // and row -1 miss, and the callers turn that into an empty string.
    return row >= 0 && static_cast<std::size_t>(row) < rows ? table[row] : nullptr;
}

// The series name followed directly by the nominal size of column 1, at least two digits.
template <std::size_t rows, std::size_t columns>
std::string nominal_size(const char* series, const float (&table)[rows][columns], int16_t row)
{
    const float* values = table_row(table, row);
    // Only column 1 is read. Series "  HEA" with 200 in column 1 gives "  HEA200", with no space
    // between name and size.
    return values ? series + Format_number(values[1], "00") : std::string();
}

std::string n(float value)
{
    return Format_general(value);
}

std::string three_parts(float first, float second, float third)
{
    // Table rows and the model's own dimension fields go through this alike, so 200, 100 and 8
    // give "200x100x8" with no spaces.
    return n(first) + "x" + n(second) + "x" + n(third);
}

// The series name, columns 1 to 3 joined by "x", and what follows them.
template <std::size_t rows, std::size_t columns>
std::string three_columns(const char* series, const float (&table)[rows][columns], int16_t row,
                          const char* after = "")
{
    const float* values = table_row(table, row);
    // The suffix is appended only when the row exists, so a missing row gives an empty string
    // rather than a lone suffix.
    return values ? series + three_parts(values[1], values[2], values[3]) + after : std::string();
}

std::string square_hot_finished()
{
    const float* values = table_row(profile_table_shs, row_shs);
    // A square row holds its side once, so column 1 fills both the first and second places and
    // column 2 comes third; the printed series name is RHS.
    return values ? "  RHS " + three_parts(values[1], values[1], values[2]) + " (Hotf.)" : std::string();
}

std::string box_word()
{
    return In_language("  Box ", "  Boks ");
}

std::string tube()
{
    // Any nonzero tube_hot_finished counts as hot formed. The diameter and wall come from sec_d
    // and sec_tw, not from a table row.
    const bool hot = tube_hot_finished != 0;
    const std::string finish = In_language(hot ? " (Hot formed)" : " (Cold formed)",
                                           hot ? " ((Varmvalsede)" : " (Kaldformet)");
    return In_language("  Tube ", "  Rør ") + n(sec_d) + "x" + n(sec_tw) + finish;
}

std::string british_u()
{
    // Only the three listed subtypes have a table; any other subtype gives an empty designation.
    switch (british_u_subtype) {
    case british_ub:
        return three_columns("  UB ", profile_table_ub, row_ub);
    case british_uc:
        return three_columns("  UC ", profile_table_uc, row_uc);
    case british_ubp:
        return three_columns("  UBP ", profile_table_ubp, row_ubp);
    default:
        return {};
    }
}

std::string british_c()
{
    // Every subtype other than british_pfc is printed as CH, whereas Section_picture_name gives a
    // picture only for british_ch.
    if (british_c_subtype == british_pfc)
        return three_columns("  PFC ", profile_table_pfc, row_pfc);
    return three_columns("  CH ", profile_table_ch, row_ch);
}

std::string welded_box_picture()
{
    // A nonzero box_a picks pic23 whatever h and b are. Only boxes with box_a 0 are told apart by
    // shape: h 500 over b 300 gives pic23a, equal sides give pic23c, and a wider box gives pic23b.
    if (box_a != 0)
        return "pic23";
    if (box_h > box_b)
        return "pic23a";
    if (box_h == box_b)
        return "pic23c";
    return "pic23b";
}
}

std::string Profile_designation()
{
    // Each family builds its text either from its selected table row or directly from the model's
    // dimension fields. The leading spaces differ from family to family and are printed as they
    // stand.
    switch (section_type) {
    case section_hea:
        return nominal_size("  HEA", profile_table_hea, row_hea);
    case section_heb:
        return nominal_size("  HEB", profile_table_heb, row_heb);
    case section_hem:
        return nominal_size("  HEM", profile_table_hem, row_hem);
    case section_ipe:
        return nominal_size("  IPE", profile_table_ipe, row_ipe);
    case section_upe:
        return nominal_size("  UPE", profile_table_upe, row_upe);
    case section_inp:
        return nominal_size("  INP", profile_table_inp, row_inp);
    case section_unp:
        return nominal_size("  UNP", profile_table_unp, row_unp);
    case section_shs_hot:
        return square_hot_finished();
    case section_rhs_hot:
        return three_columns("  RHS ", profile_table_rhs, row_rhs, " (Hotf.)");
    case section_cfshs:
        return three_columns("  CHRHS-Sq ", profile_table_cfshs, row_cfshs, " (Coldf.)");
    case section_cfrhs:
        return three_columns("  CFRHS-Rec ", profile_table_cfrhs, row_cfrhs, " (Coldf.)");
    case section_welded_i:
        return "  I " + three_parts(sec_h, sec_b, sec_tw) + "x" + n(sec_tf);
    case section_mono_i:
        return "I " + n(mono_i_h) + "x" + n(mono_i_b1) + "/" + n(mono_i_b2) + "x" + n(mono_i_tw) + "x" +
               n(mono_i_tf1) + "/" + n(mono_i_tf2);
    case section_welded_box:
        return box_word() + three_parts(sec_h, sec_b, sec_tw) + "x" + n(sec_tf);
    case section_hat_box_equal:
        return " HSQ " + n(sec_h) + "x" + n(hsq_b1) + "/" + n(hsq_b2) + "x" + n(sec_tw) + "x" + n(sec_tf1) + "/" +
               n(sec_tf2);
    case section_hat_box_unequal:
        return " HSQ " + n(hsq2_h) + "x" + n(hsq2_b1) + "/" + n(hsq2_b2) + "x" + n(hsq2_tw) + "x" + n(hsq2_tf1) +
               "/" + n(hsq2_tf2);
    case section_box_unequal:
        return box_word() + n(box2_h) + "x" + n(box2_b1) + "/" + n(box2_b2) + "x" + n(box2_tw) + "x" +
               n(box2_tf1) + "/" + n(box2_tf2);
    case section_tube:
        return tube();
    case section_general:
        // The general section prints its identifier unchanged, with no spaces added.
        return general_ident;
    case section_british_u:
        return british_u();
    case section_british_j:
        return three_columns("  J ", profile_table_j, row_j);
    case section_british_c:
        return british_c();
    default:
        return {};
    }
}

void Print_profile_designation(Printer_page& page, float x, float y, int16_t)
{
    // The designation is rebuilt from the model on every call, so it follows section_type at print
    // time.
    page.text(x, y, Profile_designation());
}

std::string Section_picture_name()
{
    switch (section_type) {
    case section_hea:
        return "pic01";
    case section_heb:
        return "pic02";
    case section_hem:
        return "pic03";
    case section_ipe:
        return "pic04";
    case section_upe:
        return "pic05";
    case section_shs_hot:
        return "pic06";
    case section_rhs_hot:
        // Only rhs_upright equal to 1 takes the upright drawing; any other value takes the _90
        // drawing.
        return rhs_upright == 1 ? "pic07" : "pic07_90";
    case section_cfshs:
        return "pic08";
    case section_cfrhs:
        return rhs_upright == 1 ? "pic09" : "pic09_90";
    case section_inp:
        return "pic15";
    case section_unp:
        return "pic16";
    case section_welded_i:
        return "pic21";
    case section_mono_i:
        // Equal flange widths take pic22; only a narrower upper flange takes pic22a.
        return mono_i_b1 >= mono_i_b2 ? "pic22" : "pic22a";
    case section_welded_box:
        return welded_box_picture();
    case section_hat_box_equal:
        return "pic24";
    case section_hat_box_unequal:
        return "pic25";
    case section_box_unequal:
        return "pic27";
    case section_tube:
        return "pic31";
    case section_general:
        return "pic41";
    case section_british_u:
        if (british_u_subtype == british_ub)
            return "picub";
        if (british_u_subtype == british_uc)
            return "picuc";
        // A British U subtype outside the three gives no name and therefore no picture.
        return british_u_subtype == british_ubp ? "picubp" : "";
    case section_british_j:
        return "picj";
    case section_british_c:
        if (british_c_subtype == british_pfc)
            return "picpfc";
        return british_c_subtype == british_ch ? "picch" : "";
    default:
        return {};
    }
}

void Print_section_picture(Printer_page& page, float x, float y, float width, float height)
{
    const std::string name = Section_picture_name();
    // An empty name paints nothing, so the rectangle is left blank.
    if (!name.empty())
        Paint_picture(page, name, x, y, width, height);
}

void Print_section_data(Printer_page& page, float x, float y, float pitch)
{
    switch (section_type) {
    case section_hea:
    case section_heb:
    case section_hem:
    case section_ipe:
    case section_inp:
    case section_welded_i:
    case section_british_u:
    case section_british_j:
        Print_section_data_i(page, x, y, pitch);
        return;
    case section_shs_hot:
    case section_rhs_hot:
    case section_cfshs:
    case section_cfrhs:
    case section_welded_box:
        Print_section_data_hollow(page, x, y, pitch);
        return;
    case section_upe:
    case section_unp:
    case section_british_c:
        Print_section_data_channel(page, x, y, pitch);
        return;
    case section_hat_box_equal:
    case section_hat_box_unequal:
        Print_section_data_hsq(page, x, y, pitch);
        return;
    case section_box_unequal:
        Print_section_data_box2(page, x, y, pitch);
        return;
    case section_mono_i:
        Print_section_data_mono_i(page, x, y, pitch);
        return;
    case section_general:
        Print_section_data_general(page, x, y, pitch);
        return;
    case section_tube:
        Print_section_data_tube(page, x, y, pitch);
        return;
    default:
        return;
    }
}
