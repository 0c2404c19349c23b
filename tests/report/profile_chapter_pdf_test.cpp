// Chapter 2.0 in PDF files read back with the poppler tools: the designation, the drawing beside the block
// and the block's right-aligned numbers of HEA 200 and of a welded box, every family's chapter within the
// frame, on A4, as PNGs in the build folder's printed-pages folder for a person to look at.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "dialogs/sections/dimension_entry_drawings.h"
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
        Register_dimension_entry_drawings();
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
    Expect_end(words, "152.5", 177);
    Expect_end(words, "370.0", 177);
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

namespace {
// The block's figures of a section with unequal flanges of class 4 in both cases, its resistances as large
// as a block prints them (five figures), and a flange load that adds the hat-shaped box's note.
void Use_unequal_flanges_of_class_4()
{
    sec_h = 285;
    hsq_b1 = hsq2_b1 = sec_b1 = 300;
    hsq_b2 = hsq2_b2 = sec_b2 = 430;
    sec_c = 5;
    sec_tw = 6;
    sec_tf1 = 25;
    sec_tf2 = 15;
    sec_wel_top = 1.6e6f;
    sec_wel_bot = 1.66e6f;
    sec_wpl_y = 2.0e6f;
    sec_class_topc = sec_class_botc = 4;
    sec_weff_topc_1 = 1.2e10f;
    sec_weff_topc_2 = 1.5e10f;
    sec_weff_botc_1 = 1.4e10f;
    sec_weff_botc_2 = 1.3e10f;
    sec_my_rd_topc = 12345.6f;
    sec_my_rd_botc = 12461.5f;
    sec_vz_rd_shown = 12700;
    hsq_flange_load_option = 0;
    hsq_load_share_pct = 50;
    hsq_line_load = 20;
}

struct Chapter_case {
    const char* label;
    int16_t type;
    int16_t subtype;  // of the British channels
};
void PrintTo(const Chapter_case& c, std::ostream* os)
{
    *os << c.label;
}

class ProfileChapterFrame : public ProfileChapterPdf,
                            public testing::WithParamInterface<std::tuple<Chapter_case, const char*>> {};
}

// "kNm" of My,Rd ended at 191.4 mm of the sheet in every report, past the frame's right edge at 190 mm (185 of
// the page); the hat-shaped box's capacities reached 198.4 mm and its note ran on unwrapped to 203.5 mm; the
// picture's letters met ("tf2" and "b" of the hat-shaped box, "et" and "z" of the PFC). Chapter 2.0 of each
// family whose block differs, with five-figure resistances, in both languages: no word past the frame, no two
// words over one another (wider than 0.2 mm and taller than a third of the lower), the picture's letters
// inside its square, and the note in two lines.
TEST_P(ProfileChapterFrame, EndsWithinTheFrameWithNoWordOverAnother)
{
    const auto& [c, language] = GetParam();
    Recalculate_default_project(2);
    language_code = language;
    section_type = c.type;
    british_c_subtype = c.subtype;
    Use_unequal_flanges_of_class_4();
    sec_my_rd = 12345.6f;
    const QString pdf = Print_to_pdf(QString("profile_chapter_frame_%1_%2").arg(c.label, language), Print_chapter);
    ASSERT_FALSE(pdf.isEmpty());
    const std::vector<Pdf_word> words = Read_pdf_words(pdf);
    ASSERT_FALSE(words.empty());
    for (const auto& [a, b] : Overlapping_words(words))
        ADD_FAILURE() << "\"" << a.text << "\" at x " << A4_page_x(a.x_min) << " over \"" << b.text << "\"";
    for (const Pdf_word& w : words) {
        EXPECT_LE(w.x_max, A4_sheet_x(185)) << "\"" << w.text << "\" ends at " << A4_page_x(w.x_max);
        // The picture's letters: left of the block and below the heading's line.
        if (w.x_min < A4_sheet_x(50) && w.y_min > A4_sheet_y(248)) {
            EXPECT_TRUE(w.x_min >= A4_sheet_x(15) && w.x_max <= A4_sheet_x(46) && w.y_min >= A4_sheet_y(247) &&
                        w.y_max <= A4_sheet_y(216))
                << "\"" << w.text << "\" outside the picture";
        }
    }
    if (c.type == section_hat_box_equal || c.type == section_hat_box_unequal) {
        // The note starts at 110 under group 3 and goes on in a second line, within the frame.
        const std::vector<Pdf_word> first = Words_on_line(words, 217.25);
        ASSERT_FALSE(first.empty());
        EXPECT_NEAR(A4_page_x(first.front().x_min), 110, 0.1);
        EXPECT_FALSE(Words_on_line(words, 217.25 - 3.2).empty()) << "the note's second line";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Families, ProfileChapterFrame,
    testing::Combine(testing::Values(Chapter_case{"hea", section_hea, 0}, Chapter_case{"shs", section_shs_hot, 0},
                                     Chapter_case{"pfc", section_british_c, british_pfc},
                                     Chapter_case{"hat_equal", section_hat_box_equal, 0},
                                     Chapter_case{"hat_unequal", section_hat_box_unequal, 0},
                                     Chapter_case{"box_unequal", section_box_unequal, 0},
                                     Chapter_case{"mono_i", section_mono_i, 0}, Chapter_case{"tube", section_tube, 0},
                                     Chapter_case{"general", section_general, 0}),
                     testing::Values("Eng", "Nor")),
    [](const testing::TestParamInfo<std::tuple<Chapter_case, const char*>>& info) {
        return std::string(std::get<0>(info.param).label) + "_" + std::get<1>(info.param);
    });
