// Chapter 2.0 in PDF files read back with the poppler tools: the designation, the drawing beside the block
// and the block's right-aligned numbers of HEA 200 and of a welded box, on A4, as PNGs in the build folder's
// printed-pages folder for a person to look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/sections/profile_pictures.h"
#include "dialogs/sections/table_pick_drawings.h"
#include "model/model.h"
#include "platform/picture_scale.h"
#include "report/chapter_headings.h"
#include "report/pdf_harness.h"
#include "report/profile_chapter.h"
#include "report/recalculated_default_project.h"
#include "report/report_section_drawings.h"

namespace {
void Print_chapter(Printer_page& page)
{
    Set_picture_scale(page, 0, 290, 200, 0);
    Print_heading_profile(page, 15, 254, 8);
    Print_profile_designation(page, 31, 254, 8);
    Print_section_picture(page, 15, 247, 31, 31);
    Print_section_data(page, 70, 254, 3.5f);
}

// The section's drawing is ink inside (15, 247) to (46, 216) and none of the block's ink is left of x = 69.
void Expect_picture_beside_the_block(const QString& pdf)
{
    const QImage sheet = Render_pdf_page(pdf, 1, fine_dots_per_inch);
    ASSERT_FALSE(sheet.isNull());
    int inked = 0;
    for (double x = 16; x < 45; x += 0.5)
        for (double y = 217; y < 246; y += 0.5)
            inked += Grey_at(sheet, x, y) < 128 ? 1 : 0;
    EXPECT_GT(inked, 20);
    // Between the picture and the block: blank paper.
    for (double x = 47; x < 69; x += 0.5)
        for (double y = 200; y < 251; y += 0.5)
            ASSERT_GT(Grey_at(sheet, x, y), 200) << x << ", " << y;
}

class ProfileChapterPdf : public testing::Test {
protected:
    void SetUp() override
    {
        model_reset();
        Register_table_pick_drawings();
        Register_profile_pictures();
        Register_report_section_drawings();
    }
};
}

TEST_F(ProfileChapterPdf, Hea200)
{
    Recalculate_default_project(2);
    language_code = "Eng";
    const QString pdf = Print_to_pdf("profile_chapter_hea200", Print_chapter);
    ASSERT_FALSE(pdf.isEmpty());
    const std::vector<Pdf_word> words = Read_pdf_words(pdf);
    ASSERT_TRUE(Single_word(words, "HEA200"));
    Expect_end(words, "190", 90);
    Expect_end(words, "42.2", 90);
    Expect_end(words, "5380", 137);
    Expect_end(words, "3.692E+7", 137);
    Expect_end(words, "152.5", 180);
    Expect_end(words, "370.0", 180);
    Expect_picture_beside_the_block(pdf);
}

TEST_F(ProfileChapterPdf, WeldedBoxAndLargeNumbers)
{
    Recalculate_default_project(2);
    language_code = "Eng";
    section_type = section_welded_box;
    box_h = 500;
    box_b = 300;
    box_a = 0;
    sec_h = 500;
    sec_b = 300;
    sec_tw = 12;
    sec_tf = 20;
    sec_iy = 1.2e10f;
    sec_iz = 0.5f;
    sec_iw = -3456;
    const QString pdf = Print_to_pdf("profile_chapter_welded_box", Print_chapter);
    ASSERT_FALSE(pdf.isEmpty());
    const std::vector<Pdf_word> words = Read_pdf_words(pdf);
    ASSERT_TRUE(Single_word(words, "500x300x12x20"));
    Expect_end(words, "1.200E+10", 137);
    Expect_end(words, "5.000E-1", 137);
    Expect_end(words, "-3.456E+3", 137);
    Expect_picture_beside_the_block(pdf);
}
