// The blocks of the hat-shaped box with its flange-loading note and of the singly symmetric I in PDF files
// read back with the poppler tools: the wording, the right-aligned numbers, the note wrapped within the
// frame and the blank paper between it and the lowest line of group 3, on A4, as PNGs in the build folder's
// printed-pages folder for a person to look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/model.h"
#include "platform/picture_scale.h"
#include "report/pdf_harness.h"
#include "report/profile_chapter.h"
#include "report/section_data_examples.h"

namespace {
void Print_block(Printer_page& page)
{
    Set_picture_scale(page, 0, 290, 200, 0);
    page.set_font("Times New Roman", 8, false);
    Print_section_data(page, 70, 254, 3.5f);
}

// The flange-loading note: the words from x = 110 of its first line at y = 217.25 and of the line under it
// (a line of Times New Roman 8 is 3.1 high), joined by blanks; every word ends within the frame at 185.
std::string Note(const std::vector<Pdf_word>& words)
{
    const std::string first = Joined_from(Words_on_line(words, 217.25), 110);
    const std::string second = Joined_from(Words_on_line(words, 217.25 - 3.12), 110);
    for (const double y : {217.25, 217.25 - 3.12})
        for (const Pdf_word& w : Words_on_line(words, y))
            EXPECT_LE(A4_page_x(w.x_max), 185) << w.text;
    return second.empty() ? first : first + " " + second;
}

// A row of the rendered sheet with no ink from x_from to x_to.
bool Blank_row(const QImage& sheet, double y, double x_from, double x_to)
{
    for (double x = x_from; x <= x_to; x += 0.1)
        if (Grey_at(sheet, x, y) < 200)
            return false;
    return true;
}
bool Inked_row(const QImage& sheet, double y, double x_from, double x_to)
{
    return !Blank_row(sheet, y, x_from, x_to);
}

class SectionDataFlangeCasesPdf : public testing::Test {
protected:
    void SetUp() override
    {
        model_reset();
        language_code = "Eng";
    }
};

// A hat-shaped box with equal flanges, class 4 in both cases, so that group 3 reaches its lowest line
// (y - 9p = 222.5), and flange loading considered: half of 20 kN/m on the flange.
void Use_hat_box_of_class_4()
{
    section_type = section_hat_box_equal;
    hsq_b1 = 300;
    hsq_b2 = 430;
    sec_h = 285;
    sec_c = 5;
    sec_tw = 6;
    sec_tf1 = 25;
    sec_tf2 = 15;
    sec_z_elastic = 147.8f;
    sec_z_plastic = 90;
    sec_mass = 132.6f;
    sec_surface = 1.44f;
    sec_area = 16890;
    sec_iy = 2.3456e8f;
    sec_wel_top = 1.6e6f;
    sec_wel_bot = 1.66e6f;
    sec_wpl_y = 2.0e6f;
    sec_class_topc = 4;
    sec_class_botc = 4;
    sec_weff_topc_1 = 1.2e6f;
    sec_weff_topc_2 = 1.5e6f;
    sec_weff_botc_1 = 1.4e6f;
    sec_weff_botc_2 = 1.3e6f;
    sec_my_rd_topc = 426.0f;
    sec_my_rd_botc = 461.5f;
    sec_vz_rd_shown = 700;
    hsq_flange_load_option = 0;
    hsq_load_share_pct = 50;
    hsq_line_load = 20;
}
}

TEST_F(SectionDataFlangeCasesPdf, HatShapedBoxWithItsNote)
{
    Use_hat_box_of_class_4();
    const QString pdf = Print_to_pdf("section_data_hat_box_with_note", Print_block);
    ASSERT_FALSE(pdf.isEmpty());
    const std::vector<Pdf_word> words = Read_pdf_words(pdf);
    EXPECT_EQ(Note(words), "Note: My,Rd takes into account flange loading of 10.0 kN/m flange (incl. loadf)");
    EXPECT_EQ(Joined_from(Words_on_line(words, 254), 149), "Top flange in compression:");
    EXPECT_EQ(Joined_from(Words_on_line(words, 222.5), 149), "Vc,z,Rd = 700.0 kN");
    Expect_end(Words_on_line(words, 250.5), "285", 90);
    Expect_end(Words_on_line(words, 222.5), "90.0", 90);
    Expect_end(Words_on_line(words, 243.5), "16890", 140);
    Expect_end(Words_on_line(words, 229.5), "2.000E+6", 140);
    Expect_end(Words_on_line(words, 247), "1.200E+6", 177);
    Expect_end(Words_on_line(words, 233), "1.300E+6", 177);
    Expect_end(Words_on_line(words, 222.5), "700.0", 177);

    // The note wraps in two lines of its own: blank paper between it and group 3's last line, below it, and
    // right of the frame at 185.
    const QImage sheet = Render_pdf_page(pdf, 1, fine_dots_per_inch);
    ASSERT_FALSE(sheet.isNull());
    bool gap = false;
    for (double y = 219.5; y > 217.3 && !gap; y -= 0.1)
        gap = Blank_row(sheet, y, 105, 195);
    EXPECT_TRUE(gap) << "the note touches the line above it";
    bool inked = false;
    for (double y = 217.2; y > 214.5 && !inked; y -= 0.1)
        inked = Inked_row(sheet, y, 110, 195);
    EXPECT_TRUE(inked) << "no note under group 3";
    for (double y = 210.5; y > 205; y -= 0.5)
        ASSERT_TRUE(Blank_row(sheet, y, 60, 199)) << y;
    for (double y = 255; y > 205; y -= 0.5)
        ASSERT_TRUE(Blank_row(sheet, y, 185.2, 199)) << y;
}

TEST_F(SectionDataFlangeCasesPdf, HatShapedBoxNoteInNorwegian)
{
    Use_hat_box_of_class_4();
    language_code = "Nor";
    const QString pdf = Print_to_pdf("section_data_hat_box_with_note_nor", Print_block);
    ASSERT_FALSE(pdf.isEmpty());
    const std::vector<Pdf_word> words = Read_pdf_words(pdf);
    EXPECT_EQ(Note(words), "Nb: My,Rd tar hensyn til følgende flenslast 10.0 kN/m flens (inkl. lastf)");
    EXPECT_EQ(Joined_from(Words_on_line(words, 254), 70), "Dimensjoner: Vekt og Tverrsnittsdata: Topflens i trykk:");
    EXPECT_EQ(Joined_from(Words_on_line(words, 250.5), 149), "Cross Section Class: 4");
    EXPECT_EQ(Joined_from(Words_on_line(words, 226), 149), "Shear capacity:");
}

TEST_F(SectionDataFlangeCasesPdf, SinglySymmetricI)
{
    Use_singly_symmetric_i_example();
    sec_z_elastic = 212.3f;
    sec_z_shear_centre = -151.2f;
    sec_class_topc = 4;
    sec_class_botc = 4;
    sec_weff_topc_1 = 3.0e6f;
    sec_weff_topc_2 = 5.9e6f;
    sec_weff_botc_1 = 5.5e6f;
    sec_weff_botc_2 = 5.5e6f;
    sec_my_rd_topc = 1065;
    sec_my_rd_botc = 1952.5f;
    sec_vz_rd_shown = 1400;
    const QString pdf = Print_to_pdf("section_data_mono_i", Print_block);
    ASSERT_FALSE(pdf.isEmpty());
    const std::vector<Pdf_word> words = Read_pdf_words(pdf);
    EXPECT_EQ(Joined_from(Words_on_line(words, 254), 149), "Topflange in compression:");
    EXPECT_EQ(Joined_from(Words_on_line(words, 247), 149), "Wyeffyt = 3.000E+6 mm3");
    EXPECT_EQ(Joined_from(Words_on_line(words, 233), 149), "Wyeffyb = 5.500E+6 mm3");
    EXPECT_EQ(Joined_from(Words_on_line(words, 222.5), 149), "Vc,z,Rd = 1400.0 kN");
    EXPECT_EQ(Joined_from(Words_on_line(words, 215.5), 70), "S = 2.400 m2/m");
    Expect_end(Words_on_line(words, 250.5), "600", 90);
    Expect_end(Words_on_line(words, 222.5), "-151.2", 90);
    Expect_end(Words_on_line(words, 236.5), "4.100E+12", 136);
    Expect_end(Words_on_line(words, 226), "5.100E+6", 136);
    Expect_end(Words_on_line(words, 247), "3.000E+6", 177);
    Expect_end(Words_on_line(words, 222.5), "1400.0", 177);
    EXPECT_FALSE(Render_pdf_page(pdf, 1, 200).isNull());
}
