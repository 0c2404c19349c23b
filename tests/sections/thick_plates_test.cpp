// Sections of plates thicker than the material table reaches (over 80 mm), recalculated on a whole beam: a
// grade of the table leaves every span not verifiable, the user-defined grade with its typed fy does not.
// The beam is analysed all the same: its forces, deflections and diagrams stand, and the detailed results
// say why no span is verified.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "checks/c_factor_frame.h"
#include "checks/detailed_result_drawing.h"
#include "checks/whole_beam_fixture.h"
#include "dialogs/buckling/buckling_dialog_controls.h"
#include "model/model.h"
#include "model/section_types.h"
#include "platform/colors.h"
#include "platform/recorded_picture.h"
#include "platform/windows.h"
#include "sections/section_dispatcher.h"
#include "support/comma_locale.h"

namespace {

// Two 6 m spans under G 10 kN/m with the section set by `set_section`, recalculated.
template <class Set_section>
void Recalculate_two_spans(Set_section set_section)
{
    Start_whole_beam({6, 6}, "R", "R");
    Type_uniform_load(Load_case::g, 0, 1, "10");
    Type_uniform_load(Load_case::g, 1, 2, "10");
    set_section();
    busy = true;
    Recalculate_all();
}

void Welded_i(float tf)
{
    section_type = section_welded_i;
    welded_i_h = 1000;
    welded_i_b = 400;
    welded_i_tw = 20;
    welded_i_tf = tf;
}

TEST(ThickPlates, WeldedIOf80MmFlangesTakesTheSecondColumn)
{
    // I 1000 x 400 x 20 x 80 in S355: the governing thickness 80 mm takes the 40-80 mm value, 335 N/mm2.
    Recalculate_two_spans([] { Welded_i(80); });
    EXPECT_TRUE(sec_valid);
    EXPECT_EQ(steel_fy, 335);
    for (int s = 1; s <= 2; ++s) {
        EXPECT_NE(Bending_label(s), "n/v") << s;
        EXPECT_NE(Bending_label(s), "") << s;
    }
}

struct Thick_case {
    const char* name;
    void (*set_section)();
    bool verifiable;
};

class Thick_plate_section : public testing::TestWithParam<Thick_case> {};

TEST_P(Thick_plate_section, TableGradeBeyond80MmIsNotVerifiable)
{
    const Thick_case& c = GetParam();
    Recalculate_two_spans(c.set_section);
    EXPECT_EQ(sec_valid, c.verifiable);
    for (int s = 1; s <= 2; ++s) {
        EXPECT_EQ(Bending_label(s) == "n/v", !c.verifiable) << s;
        EXPECT_EQ(Shear_label(s) == "n/v", !c.verifiable) << s;
    }
    // The yield strength shown (and saved) is still the table's 40-80 mm value, or the typed one.
    EXPECT_EQ(steel_fy, c.verifiable ? 300 : 335);
    EXPECT_EQ(Recorded_window(main_window_name).text("ifyk"), c.verifiable ? "300" : "335");
}

INSTANTIATE_TEST_SUITE_P(
    Sections, Thick_plate_section,
    testing::Values(Thick_case{"welded_i_flange_80_5_mm", [] { Welded_i(80.5f); }, false},
                    Thick_case{"tube_wall_85_mm",
                               [] {
                                   section_type = section_tube;
                                   tube_d = 1000;
                                   tube_t = 85;
                               },
                               false},
                    Thick_case{"user_grade_flange_85_mm",
                               [] {
                                   Welded_i(85);
                                   steel_grade_index = steel_grade_last;
                                   steel_fy = 300;
                               },
                               true}),
    [](const testing::TestParamInfo<Thick_case>& info) { return std::string(info.param.name); });


// The texts drawn in the detailed results of span `span`, with their colours.
std::vector<std::pair<std::string, int32_t>> Detailed_texts(int span)
{
    Recorded_picture picture;
    picture.set_pixel_size(760, 360);
    Show_detailed_result(picture, span - 1);
    std::vector<std::pair<std::string, int32_t>> texts;
    for (const Recorded_picture::Item& item : picture.items)
        texts.emplace_back(item.text, item.fore_color);
    return texts;
}

bool Drawn_in(const std::vector<std::pair<std::string, int32_t>>& texts, const std::string& text, int32_t colour)
{
    for (const auto& [drawn, drawn_colour] : texts)
        if (drawn == text && drawn_colour == colour)
            return true;
    return false;
}

// Welded I 1000 x 400 x 20 x 90 in S355: the 90 mm flanges are past the table's last column, so no span is
// verified, but the plates give the beam its stiffness. Two 6 m spans under G 10 kN/m (every factor 1.0),
// hand figures of the continuous beam of two equal spans: support moment q L^2 / 8 = 10 x 36 / 8 = 45 kNm,
// end reactions 3 q L / 8 = 22.5 kN; each span deflects as a propped cantilever, at most q L^4 / (184.6 E I).
// Iy = 2 (400 x 90^3 / 12 + 400 x 90 x 455^2) + 20 x 820^3 / 12 = 1.5873347e10 mm4, so with E = 210000
// N/mm2 the deflection is 10 x 6^4 / (184.6 x 2.1e8 x 1.5873347e-2) m = 0.02106 mm.
void Expect_thick_plate_beam_analysed()
{
    Recalculate_two_spans([] { Welded_i(90); });

    EXPECT_FALSE(sec_valid);
    EXPECT_TRUE(sec_stiffness_known);
    EXPECT_TRUE(results_current);
    EXPECT_NEAR(sec_iy, 1.5873347e10, 1e4);
    // Hogging compresses the bottom flange: positive in the envelopes.
    EXPECT_NEAR(env_moment_max[1][2], 45.0, 45.0 * 1e-4);
    EXPECT_NEAR(env_moment_max[2][1], 45.0, 45.0 * 1e-4);
    EXPECT_NEAR(env_shear_max[1][1], 22.5, 22.5 * 1e-4);
    float largest_deflection = 0;
    for (int p = 1; p <= n_calc_points[1]; ++p)
        largest_deflection = std::max(largest_deflection, std::fabs(env_deflection_min[1][p]));
    const double deflection_mm = 10.0 * 1296 / (184.6 * 2.1e8 * 1.5873347e-2) * 1000;
    EXPECT_NEAR(largest_deflection, deflection_mm, deflection_mm * 5e-3);

    // The envelopes are drawn; every check shows "n/v" in dark red, and no position of a governing point.
    Recorded_form& main = Recorded_window(main_window_name);
    EXPECT_FALSE(main.recorded_picture("Picresult").items.empty());
    EXPECT_FALSE(main.recorded_picture("Picdisp").items.empty());
    for (int s = 1; s <= 2; ++s) {
        EXPECT_EQ(Bending_label(s), "n/v") << s;
        EXPECT_EQ(Shear_label(s), "n/v") << s;
        EXPECT_EQ(main.fore_color(Control_name("Lbl_mom", s - 1)), color_dark_red) << s;
        EXPECT_EQ(main.text(Control_name("Lbl_mxl", s - 1)), "") << s;
        EXPECT_EQ(main.text(Control_name("Lbl_vipp_top", s - 1)), "n/v") << s;
    }

    // The detailed results of each span give the reason in a dark red line of its own, in either language.
    const std::string english =
        "Not verifiable: a plate is over 80 mm thick, where the material table gives no yield strength";
    const std::string norwegian =
        "Kan ikke verifiseres: en plate er over 80 mm tykk, der materialtabellen ikke gir flytegrense";
    for (const char* language : {"Eng", "Nor"}) {
        language_code = language;
        const std::string expected = language_code == "Eng" ? english : norwegian;
        for (int s = 1; s <= 2; ++s) {
            const auto texts = Detailed_texts(s);
            std::string reason;
            for (const auto& [text, colour] : texts)
                if (colour == color_dark_red && text.rfind(language_code == "Eng" ? "Not" : "Kan", 0) == 0)
                    reason = text;
            // The line is broken at blanks where it would run into the table: its first part starts it.
            EXPECT_FALSE(reason.empty()) << language << " span " << s;
            EXPECT_EQ(expected.rfind(reason, 0), 0u) << reason;
            EXPECT_TRUE(Drawn_in(texts, language_code == "Eng" ? "not verifiable" : "kan ikke verifiseres",
                                 color_dark_red))
                << language << " span " << s;
        }
    }
}

TEST(ThickPlates, TableGradeBeyond80MmIsAnalysedAndSaysWhyItIsNotVerified)
{
    Expect_thick_plate_beam_analysed();
}

// The C library on a comma changes no figure and no text of it.
TEST(ThickPlates, TableGradeBeyond80MmUnderACommaLocale)
{
    const Locale_for_test comma(norwegian_locale);
    ASSERT_TRUE(comma.active());
    Expect_thick_plate_beam_analysed();
}

// The welded I 300 x 150 x 7.1 x 10.7 first (class 1; Vc,Rd = 1.2 x 278.6 x 7.1 x 355 / sqrt 3 = 486.5 kN),
// then the 90 mm flanges: nothing of the first section stays behind. The shear resistance that the stiffener
// dialog shows is cleared, the section dialog's class and resistances and the buckling dialog's Mb,Rd say
// the section cannot be verified, in the language of the program.
TEST(ThickPlates, TableGradeBeyond80MmLeavesNoFigureOfTheSectionBefore)
{
    Recalculate_two_spans([] {});
    ASSERT_TRUE(sec_valid);
    ASSERT_NEAR(span_shear_resistance[1], 486.5, 0.05);
    ASSERT_GT(ltb_mbrd_bot[1][1], 0);
    Welded_i(90);
    busy = true;
    Recalculate_all();
    ASSERT_FALSE(sec_valid);
    for (int s = 1; s <= 2; ++s) {
        EXPECT_EQ(span_shear_resistance[s], 0) << s;
        EXPECT_EQ(ltb_mbrd_bot[s][1], 0) << s;
    }
    for (const char* language : {"Eng", "Nor"}) {
        language_code = language;
        const std::string words = language_code == "Eng" ? "not verifiable" : "kan ikke verifiseres";
        Display_section();
        for (const char* label : {"osectionclass", "ovzd", "omyd"})
            EXPECT_EQ(Recorded_window("p21").text(label), words) << language << " " << label;
        Show_c_factors(1);
        for (const char* box : {"Txt_mrycd_top", "Txt_mrycd_bot"})
            EXPECT_EQ(Recorded_window(buckling_dialog_name).text(box), "n/v") << language << " " << box;
    }
}

// A verifiable section draws no reason line.
TEST(ThickPlates, VerifiableSectionDrawsNoReason)
{
    Recalculate_two_spans([] { Welded_i(80); });
    ASSERT_TRUE(sec_valid);
    for (const auto& [text, colour] : Detailed_texts(1))
        EXPECT_EQ(text.rfind("Not verifiable", 0), std::string::npos) << text;
}

}

