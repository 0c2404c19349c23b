// The detailed-results window on its recorded form: the layout its load gives it from the main window's
// size, the description and icon of every family, what the span buttons, the activation and the main
// window's button do to the window and the model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window_steel_commands.h"
#include "checks/detailed_results_controls.h"
#include "checks/detailed_results_window.h"
#include "model/model.h"
#include "model/section_types.h"
#include "platform/recorded_picture.h"
#include "platform/windows.h"
#include "support/comma_locale.h"
#include "support/section_helpers.h"

namespace {
// Places are singles of five to seven significant digits: within a thousandth of a twip of the decimals.
constexpr double place_tolerance = 1e-3;

Recorded_form& window_of_main(double width, double height)
{
    Form& main = Main_form();
    main.set_width(main_window_name, width);
    main.set_height(main_window_name, height);
    return Recorded_window(detailed_results_window_name);
}

struct Place {
    const char* control;
    double left, top;
    double width = 0, height = 0;  // 0: not checked
};

// The main window's 15360 x 11116.8 twips (1024 x 741.12 pixels): W = 0.75 x 15360 = 11520, H = 0.66 x
// 11116.8 = 7337.088. Pic_detailed at 0.015 W = 172.8, 0.02 H = 146.74176, 0.96 W = 11059.2 wide, 0.7 H =
// 5135.9616 high, so its bottom is at 5282.70336. Both frames 100 below it: 5382.70336; Fra_profil at 0.01 W =
// 115.2, fraspanbuck 100 right of its right edge, 3715.2. In Fra_profil (3500 x 1200): cmd_pic1a at 0.05 x 3500
// = 175, 0.2 x 1200 = 240; obeam 50 right of it, 1025, at 0.4 x 1200 = 480. In fraspanbuck: the buttons at
// 0.35 x 1200 = 420, from 0.05 x 3500 = 175 each 375 + 300 = 675 on. OK 400 right of fraspanbuck, 7615.2, at
// 5382.70336 + 420; the hidden button 300 right of OK's 1200, 9115.2.
const std::vector<Place> places_of_main_15360 = {
    {"Pic_detailed", 172.8, 146.74176, 11059.2, 5135.9616},
    {"Fra_profil", 115.2, 5382.70336, 3500, 1200},
    {"cmd_pic1a", 175, 240, 800, 800},
    {"obeam", 1025, 480, 2300, 400},
    {"fraspanbuck", 3715.2, 5382.70336, 3500, 1200},
    {"Optspandet_0", 175, 420, 375, 375},
    {"Optspandet_1", 850, 420, 375, 375},
    {"Optspandet_2", 1525, 420, 375, 375},
    {"Optspandet_3", 2200, 420, 375, 375},
    {"Optspandet_4", 2875, 420, 375, 375},
    {"cmd_ok", 7615.2, 5802.70336, 1200},
    {"Cmd_usagebeam", 9115.2, 5802.70336},
};
}

TEST(DetailedResultsLayout, FromTheMainWindowOf15360By11116_8)
{
    Recorded_form& form = window_of_main(15360, 11116.8);
    EXPECT_NEAR(form.width(detailed_results_window_name), 11520, place_tolerance);
    EXPECT_NEAR(form.height(detailed_results_window_name), 7337.088, place_tolerance);
    for (const Place& p : places_of_main_15360) {
        EXPECT_NEAR(form.left(p.control), p.left, place_tolerance) << p.control;
        EXPECT_NEAR(form.top(p.control), p.top, place_tolerance) << p.control;
        if (p.width > 0) {
            EXPECT_NEAR(form.width(p.control), p.width, place_tolerance) << p.control;
        }
        if (p.height > 0) {
            EXPECT_NEAR(form.height(p.control), p.height, place_tolerance) << p.control;
        }
    }
    EXPECT_FALSE(form.visible("Cmd_usagebeam"));
}

TEST(DetailedResultsLayout, CaptionsByLanguage)
{
    struct Expected {
        const char* language;
        const char* window;
        const char* span_frame;
        const char* profile_frame;
        const char* table_button;
    };
    for (const Expected& e : {Expected{"Eng", "Detailed results", "Span no.", "Profile", "Usage factors along beam"},
                              Expected{"Nor", "Detaljerte resultater", "Felt nr.", "Profil", "UF langs bjelke"}}) {
        language_code = e.language;
        Unload_window(detailed_results_window_name);
        Recorded_form& form = window_of_main(15360, 11116.8);
        EXPECT_EQ(form.caption(), e.window) << e.language;
        EXPECT_EQ(form.text("fraspanbuck"), e.span_frame) << e.language;
        EXPECT_EQ(form.text("Fra_profil"), e.profile_frame) << e.language;
        EXPECT_EQ(form.text("Cmd_usagebeam"), e.table_button) << e.language;
        EXPECT_EQ(form.text("cmd_ok"), "OK") << e.language;
    }
}

namespace {
// The rows of the shipped tables the descriptions are checked on, found by their dimensions.
template <std::size_t Rows, std::size_t Columns>
int16_t Row_with(const float (&table)[Rows][Columns], std::vector<std::pair<int, float>> columns)
{
    for (std::size_t row = 0; row < Rows; ++row) {
        bool all = true;
        for (const auto& [column, value] : columns)
            all = all && std::abs(table[row][column] - value) < 1e-3f;
        if (all)
            return static_cast<int16_t>(row);
    }
    ADD_FAILURE() << "no such row";
    return 0;
}

struct Description_case {
    const char* label;
    void (*set)();
    const char* description;
    bool comma = false;
};
void PrintTo(const Description_case& c, std::ostream* os)
{
    *os << c.label;
}

void Set_welded_i()
{
    section_type = section_welded_i;
    sec_h = 600;
    sec_b = 300;
    sec_tw = 12.5f;
    sec_tf = 20;
}

class DetailedResultsDescription : public testing::TestWithParam<Description_case> {
protected:
    void SetUp() override { Start_with_tables(ZOLM_BUILD_DATA_DIR); }
};
}

// The description of the current section as the span buttons write it into `obeam`; the dimensions are the
// ones each row sets, the designations those of the published tables.
TEST_P(DetailedResultsDescription, WrittenByTheSpanButton)
{
    const Description_case& c = GetParam();
    c.set();
    decimal_comma = c.comma ? 1 : 0;
    span_count = 1;
    frm_Zolm_EC3_detailedresult::Optspandet_Click(0);
    EXPECT_EQ(Recorded_window(detailed_results_window_name).text("obeam"), c.description);
}

INSTANTIATE_TEST_SUITE_P(
    Families, DetailedResultsDescription,
    testing::Values(
        Description_case{"hea_row_5", [] { section_type = section_hea; row_hea = 5; }, "HEA200"},
        Description_case{"ipe_300",
                         [] {
                             section_type = section_ipe;
                             row_ipe = Row_with(profile_table_ipe, {{1, 300}});
                         },
                         "IPE300"},
        Description_case{"shs_100_by_5",
                         [] {
                             section_type = section_shs_hot;
                             row_shs = Row_with(profile_table_shs, {{1, 100}, {2, 5}});
                         },
                         "RHS 100x100x5 (Hot finished)"},
        Description_case{"rhs_200_by_100_by_8",
                         [] {
                             section_type = section_rhs_hot;
                             row_rhs = Row_with(profile_table_rhs, {{1, 200}, {2, 100}, {3, 8}});
                         },
                         "RHS 200x100x8"},
        Description_case{"cold_formed_square_120_by_5",
                         [] {
                             section_type = section_cfshs;
                             row_cfshs = Row_with(profile_table_cfshs, {{1, 120}, {2, 120}, {3, 5}});
                         },
                         "CFRHS 120x120x5"},
        Description_case{"welded_i", Set_welded_i, "I 600x300x12.5x20"},
        Description_case{"welded_i_on_a_comma_system", Set_welded_i, "I 600x300x12,5x20", true},
        Description_case{"mono_i",
                         [] {
                             section_type = section_mono_i;
                             mono_i_h = 600;
                             mono_i_b1 = 300;
                             mono_i_b2 = 200;
                             mono_i_tw = 12;
                             mono_i_tf1 = 20;
                             mono_i_tf2 = 15;
                         },
                         "I 600x300/200x12x20/15"},
        Description_case{"hat_box_equal",
                         [] {
                             section_type = section_hat_box_equal;
                             hsq_h = 400;
                             hsq_b1 = 300;
                             hsq_b2 = 500;
                             hsq_tw = 10;
                             hsq_tf1 = 20;
                             hsq_tf2 = 25;
                         },
                         "HSQ 400x300/500x10x20/25 (Symm fl)"},
        Description_case{"box_unequal",
                         [] {
                             section_type = section_box_unequal;
                             box2_h = 500;
                             box2_b1 = 400;
                             box2_b2 = 300;
                             box2_tw = 10;
                             box2_tf1 = 20;
                             box2_tf2 = 15;
                         },
                         "Box 500x400/300x10x20/15 (Single sym)"},
        Description_case{"tube",
                         [] {
                             section_type = section_tube;
                             sec_d = 168.3f;
                             sec_tw = 8;
                         },
                         "Tube 168.3x8"},
        Description_case{"general", [] { section_type = section_general; }, "General "},
        // Without a description of its own: the main window's designation.
        Description_case{"unp",
                         [] {
                             section_type = section_unp;
                             sec_caption = "UNP200";
                         },
                         "UNP200"},
        // A row from outside its table (a damaged project file) is not read.
        Description_case{"hea_row_outside_the_table", [] { section_type = section_hea; row_hea = 29; }, ""}),
    [](const testing::TestParamInfo<Description_case>& info) { return std::string(info.param.label); });

// The C library on a comma does not change the point of a system that writes one.
TEST(DetailedResultsDescriptionLocale, PointSystemUnderACommaLocale)
{
    const Locale_for_test comma(norwegian_locale);
    ASSERT_TRUE(comma.active());
    Set_welded_i();
    span_count = 1;
    frm_Zolm_EC3_detailedresult::Optspandet_Click(0);
    EXPECT_EQ(Recorded_window(detailed_results_window_name).text("obeam"), "I 600x300x12.5x20");
}

namespace {
struct Icon_case {
    const char* label;
    void (*set)();
    const char* icon;
};
void PrintTo(const Icon_case& c, std::ostream* os)
{
    *os << c.label;
}
class DetailedResultsIcon : public testing::TestWithParam<Icon_case> {};
}

// The icon Set_detres_profile_picture puts on the window's cmd_pic1a. A family without an icon for its
// subtype leaves the one the button had: IPE's here.
TEST_P(DetailedResultsIcon, OnTheSectionButton)
{
    section_type = section_ipe;
    Set_detres_profile_picture();
    GetParam().set();
    Set_detres_profile_picture();
    EXPECT_EQ(Recorded_window(detailed_results_window_name).icon("cmd_pic1a"), GetParam().icon);
}

INSTANTIATE_TEST_SUITE_P(
    Families, DetailedResultsIcon,
    testing::Values(
        Icon_case{"mono_i_wider_top",
                  [] {
                      section_type = section_mono_i;
                      mono_i_b1 = 300;
                      mono_i_b2 = 200;
                  },
                  "pic_it"},
        Icon_case{"mono_i_equal_flanges",
                  [] {
                      section_type = section_mono_i;
                      mono_i_b1 = 300;
                      mono_i_b2 = 300;
                  },
                  "pic_ib"},
        Icon_case{"mono_i_wider_bottom",
                  [] {
                      section_type = section_mono_i;
                      mono_i_b1 = 200;
                      mono_i_b2 = 300;
                  },
                  "pic_ib"},
        Icon_case{"box_a_0",
                  [] {
                      section_type = section_welded_box;
                      box_a = 0;
                  },
                  "pic_box_1"},
        Icon_case{"box_a_20",
                  [] {
                      section_type = section_welded_box;
                      box_a = 20;
                  },
                  "pic_box"},
        Icon_case{"rhs_turned",
                  [] {
                      section_type = section_rhs_hot;
                      rhs_upright = 0;
                  },
                  "pic_rhsw"},
        Icon_case{"uc",
                  [] {
                      section_type = section_british_u;
                      british_u_subtype = british_uc;
                  },
                  "pic_uc"},
        Icon_case{"british_u_subtype_9",
                  [] {
                      section_type = section_british_u;
                      british_u_subtype = 9;
                  },
                  "pic_ipe"},
        Icon_case{"hat_box_equal_flange_loading_considered",
                  [] {
                      section_type = section_hat_box_equal;
                      hsq_flange_load_option = 0;
                  },
                  "pic_hsq1"},
        Icon_case{"hat_box_equal_flange_loading_not_considered",
                  [] {
                      section_type = section_hat_box_equal;
                      hsq_flange_load_option = 1;
                  },
                  "pic_hsq1"},
        Icon_case{"hat_box_unequal_flange_loading_considered",
                  [] {
                      section_type = section_hat_box_unequal;
                      hsq_flange_load_option = 0;
                  },
                  "pic_hsq2"},
        Icon_case{"unp", [] { section_type = section_unp; }, "pic_unp"},
        Icon_case{"inp", [] { section_type = section_inp; }, "pic_inp"}),
    [](const testing::TestParamInfo<Icon_case>& info) { return std::string(info.param.label); });

namespace {
// Span s with `marker` as the bending utilisation of every point: the table shows which span was drawn.
void Mark_span(int s, float length, float marker)
{
    n_calc_points[s] = 51;
    calc_point_x[s][1] = 0;
    calc_point_x[s][2] = length;
    for (int p = 3; p <= 51; ++p)
        calc_point_x[s][p] = static_cast<float>(p - 2) * length / 50;
    for (int p = 1; p <= 51; ++p)
        uf_m_along[s][p] = marker;
}

std::vector<std::string> Drawn_texts(const Recorded_picture& picture)
{
    std::vector<std::string> texts;
    for (const Recorded_picture::Item& item : picture.items)
        texts.push_back(item.text);
    return texts;
}

bool Has(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Two spans of 5 and 4 m, the first marked 0.11 along, the second 0.22; a HEA 200.
class DetailedResultsWindow : public testing::Test {
protected:
    void SetUp() override
    {
        Start_with_tables(ZOLM_BUILD_DATA_DIR);
        section_type = section_hea;
        row_hea = 5;
        span_count = 2;
        Mark_span(1, 5, 0.11f);
        Mark_span(2, 4, 0.22f);
        Main_form().set_width(main_window_name, 15360);
        Main_form().set_height(main_window_name, 11116.8);
    }
    static Recorded_form& form() { return Recorded_window(detailed_results_window_name); }
};
}

TEST_F(DetailedResultsWindow, SpanButtonClearsThePictureAndDrawsItsSpan)
{
    // Given span 1 drawn by the activation
    frm_Zolm_EC3_detailedresult::Form_Activate();
    ASSERT_TRUE(Has(Drawn_texts(form().recorded_picture("Pic_detailed")), "0.11"));
    const int passes = recalculation_pass_count;

    // When the user chooses "2"
    frm_Zolm_EC3_detailedresult::Optspandet_Click(1);

    // Then the picture holds span 2 alone: its number after "Span no.   ", its table (4 m), its lines
    const std::vector<std::string> texts = Drawn_texts(form().recorded_picture("Pic_detailed"));
    EXPECT_EQ(detres_span, 2);
    EXPECT_TRUE(Has(texts, "Span no.   "));
    EXPECT_TRUE(Has(texts, " 2 "));
    EXPECT_FALSE(Has(texts, " 1 "));
    EXPECT_TRUE(Has(texts, "0.22"));
    EXPECT_FALSE(Has(texts, "0.11"));
    EXPECT_TRUE(Has(texts, "4.000"));
    EXPECT_FALSE(Has(texts, "5.000"));
    EXPECT_EQ(form().text("obeam"), "HEA200");
    EXPECT_TRUE(form().visible("Optspandet_1"));
    EXPECT_FALSE(form().visible("Optspandet_2"));
    // The window reads results only.
    EXPECT_EQ(recalculation_pass_count, passes);
}

TEST_F(DetailedResultsWindow, ActivationShowsTheSpansOfTheBeamAndSelectsTheSpanShown)
{
    detres_span = 2;
    frm_Zolm_EC3_detailedresult::Form_Activate();
    for (int i = 0; i < detailed_results_span_buttons; ++i)
        EXPECT_EQ(form().visible(Control_name("Optspandet", i)), i < 2) << i;
    EXPECT_EQ(form().value("Optspandet_1"), -1);
    // On screen the selection runs the span handler.
    EXPECT_EQ(form().clicks("Optspandet_1"), 1);
    const std::vector<std::string> texts = Drawn_texts(form().recorded_picture("Pic_detailed"));
    EXPECT_TRUE(Has(texts, " 2 "));
    EXPECT_TRUE(Has(texts, "0.22"));
}

TEST_F(DetailedResultsWindow, MainWindowButtonOpensAFreshWindowOnSpanOneModally)
{
    // Given the window left on span 2, with its picture drawn
    frm_Zolm_EC3_detailedresult::Optspandet_Click(1);
    ASSERT_EQ(detres_span, 2);
    section_type = section_ipe;

    cmd_detres_Click();

    // A fresh window (nothing drawn by the last one), the icon of the section now current, span 1, modal
    EXPECT_EQ(detres_span, 1);
    EXPECT_EQ(form().text("obeam"), "");
    EXPECT_TRUE(form().recorded_picture("Pic_detailed").items.empty());
    EXPECT_EQ(form().icon("cmd_pic1a"), "pic_ipe");
    EXPECT_EQ(form().shows, std::vector<Show_kind>{Show_kind::modal});
}

TEST_F(DetailedResultsWindow, OkUnloadsAndTheHiddenButtonDrawsTheTableAgain)
{
    detres_span = 2;
    frm_Zolm_EC3_detailedresult::Cmd_usagebeam_Click();
    EXPECT_TRUE(Has(Drawn_texts(form().recorded_picture("Pic_detailed")), "0.22"));
    frm_Zolm_EC3_detailedresult::cmd_OK_Click();
    EXPECT_FALSE(Window_loaded(detailed_results_window_name));
    EXPECT_EQ(detres_span, 2);
}
