// The section-data blocks of a channel, the tube and the general section in PDF files read back with the
// poppler tools: the wording in both languages and the right-aligned numbers, on A4, as PNGs in the build
// folder's printed-pages folder for a person to look at.
#include <gtest/gtest.h>

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "model/model.h"
#include "platform/picture_scale.h"
#include "report/pdf_harness.h"
#include "report/section_data_examples.h"
#include "report/section_data_blocks.h"

namespace {
// Right-aligned texts end within this of their edge: the page measures with the printer's metric, pdftotext
// adds up the embedded font's advances.
constexpr double aligned_tolerance_mm = 0.3;

// The block as the profile chapter prints it: Times New Roman 8 at (70, 254), pitch 3.5.
std::vector<Pdf_word> Printed_words(const char* name, void (*block)(Printer_page&, float, float, float),
                                    std::string* text = nullptr)
{
    const QString pdf = Print_to_pdf(name, [block](Printer_page& page) {
        Set_picture_scale(page, 0, 290, 200, 0);
        page.set_font("Times New Roman", 8, false);
        block(page, 70, 254, 3.5f);
    });
    if (pdf.isEmpty())
        return {};
    if (text)
        *text = Read_pdf_text(pdf);
    return Read_pdf_words(pdf);
}

class SectionDataPdf : public testing::Test {
protected:
    void SetUp() override
    {
        model_reset();
        language_code = "Eng";
    }
};
}

// UNP with r1 and r2 and a reduced modulus; class 4 with " My" one blank behind the value edge.
TEST_F(SectionDataPdf, ChannelWordingAndNumbers)
{
    section_type = section_unp;
    sec_h = 200;
    sec_r1 = 11.5f;
    sec_r2 = 6;
    sec_surface = 0.661f;
    sec_wel_y = 1.91e5f;
    sec_weff_y = 1.5e5f;
    sec_wpl_y = 2.28e5f;
    sec_class = 4;
    sec_my_rd = 53.26f;
    std::string text;
    const std::vector<Pdf_word> words = Printed_words("section_data_channel", Print_section_data_channel, &text);
    ASSERT_FALSE(words.empty());
    EXPECT_NE(text.find("Dimensions and weight:"), std::string::npos);
    EXPECT_NE(text.find("Section property:"), std::string::npos);
    EXPECT_NE(text.find("Section class:"), std::string::npos);
    ASSERT_TRUE(Single_word(words, "r1"));
    ASSERT_TRUE(Single_word(words, "r2"));
    ASSERT_TRUE(Single_word(words, "Weff,y"));
    EXPECT_TRUE(Words_with_text(words, "Wpl,y").empty());
    Expect_end(words, "200", 90);
    Expect_end(words, "0.661", 90);
    Expect_end(words, "1.500E+5", 140);
    Expect_end(words, "53.3", 177);
    const std::optional<Pdf_word> class_word = Single_word(words, "4");
    const std::optional<Pdf_word> my = Single_word(words, "My");
    ASSERT_TRUE(class_word && my);
    EXPECT_NEAR(A4_page_x(class_word->x_max), 179, aligned_tolerance_mm);
    EXPECT_GT(A4_page_x(my->x_min), 179.5);
    EXPECT_LT(A4_page_x(my->x_min), 181.5);
}

// Tube 300 x 10 in Norwegian: "Wply" without its comma; the class ends at 179 behind the longer label.
TEST_F(SectionDataPdf, TubeInNorwegian)
{
    language_code = "Nor";
    section_type = section_tube;
    sec_d = 300;
    sec_tw = 10;
    sec_area = 9110.6f;
    sec_wpl_y = 8.4133e5f;
    tube_class = 1;
    sec_vz_rd_shown = 1188.76f;
    std::string text;
    const std::vector<Pdf_word> words = Printed_words("section_data_tube_nor", Print_section_data_tube, &text);
    ASSERT_FALSE(words.empty());
    EXPECT_NE(text.find("Dimensjoner og vekt:"), std::string::npos);
    EXPECT_NE(text.find("Tverrsnittsdata:"), std::string::npos);
    EXPECT_NE(text.find("Kapasiteter:"), std::string::npos);
    EXPECT_NE(text.find("Tverrsnitts klasse:"), std::string::npos);
    ASSERT_TRUE(Single_word(words, "Wply"));
    EXPECT_TRUE(Words_with_text(words, "Iz").empty());
    Expect_end(words, "300.0", 90);
    Expect_end(words, "9111", 137);
    Expect_end(words, "8.413E+5", 137);
    Expect_end(words, "1", 179);
    Expect_end(words, "1188.8", 177);
}

// The general section at its start-up values: the property heading over group 1, no heading over group 2.
TEST_F(SectionDataPdf, GeneralSectionAtItsStartUpValues)
{
    section_type = section_general;
    Use_general_start_up_values();
    sec_class = 3;
    std::string text;
    const std::vector<Pdf_word> words = Printed_words("section_data_general", Print_section_data_general, &text);
    ASSERT_FALSE(words.empty());
    EXPECT_NE(text.find("Section property:"), std::string::npos);
    EXPECT_NE(text.find("Capacity:"), std::string::npos);
    EXPECT_EQ(text.find("Dimensions"), std::string::npos);
    for (const char* label : {"Ax", "Az", "Ay", "Iy", "Iz", "Ix", "Iw", "Wel,y", "Wpl,y"})
        EXPECT_TRUE(Single_word(words, label)) << label;
    Expect_end(words, "11000", 90);
    Expect_end(words, "8000", 90);
    Expect_end(words, "1.200E+12", 137);
    Expect_end(words, "3", 177);
}
