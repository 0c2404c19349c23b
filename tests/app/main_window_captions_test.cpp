// The main window's texts in English and Norwegian on the recorded window: the texts a user reads first,
// the result frame by design situation and annex, the support lists, and the designation of a hollow
// section built from its table row.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/main_window_captions.h"
#include "app/main_window_controls.h"
#include "model/model.h"
#include "platform/windows.h"

namespace {
Recorded_form& main_window()
{
    return Recorded_window(main_window_name);
}

void run_sets(const std::string& language)
{
    language_code = language;
    if (language == "Eng") {
        Set_captions_main_beam_eng();
        Set_captions_main_steel_eng();
    } else {
        Set_captions_main_beam_nor();
        Set_captions_main_steel_nor();
    }
}
}

TEST(MainWindowCaptions, ResultsAlongTheBeamButtonInBothLanguages)
{
    run_sets("Eng");
    EXPECT_EQ(main_window().text("Cmd_grid_krefter"), "Moments, shear and deformations");
    run_sets("Nor");
    EXPECT_EQ(main_window().text("Cmd_grid_krefter"), "Resultater langs bjelken");
}

TEST(MainWindowCaptions, NorwegianTextsKeepTheirBlanks)
{
    run_sets("Nor");
    EXPECT_EQ(main_window().text("mnustiff"), "&Profiler");
    EXPECT_EQ(main_window().text("Fra_class_nor"), "Pålit. klasse");
    EXPECT_EQ(main_window().text("Lbl_psi0_1_1"), " Q1:");
    EXPECT_EQ(main_window().text("Lbl_psi0_2_1"), " Q2:");
    EXPECT_EQ(main_window().text("Frastål"), "Stål data ");
    EXPECT_EQ(main_window().text("lblvipp_bot"), "UF-uk");
}

TEST(MainWindowCaptions, EnglishTextsOfBothParts)
{
    run_sets("Eng");
    EXPECT_EQ(main_window().text("mnufileitem_3"), "Save &As ");
    EXPECT_EQ(main_window().text("Frafelt"), "Length of spans (m)");
    EXPECT_EQ(main_window().text("Fra_psi0"), "USL - psi0 values");
    EXPECT_EQ(main_window().text("Check_vipping"), "Yes ");
    EXPECT_EQ(main_window().text("lbl_maks_moment_1"),
              "Neg. moment for top flanges and Pos. moment for bottom flanges");
}

TEST(MainWindowCaptions, AnyOtherLanguageCodeGetsTheNorwegianTexts)
{
    run_sets("Swe");
    EXPECT_EQ(main_window().text("frabjelk"), "Bjelke input");
    EXPECT_EQ(main_window().text("cmd_detres"), "Detaljerte resultater");
}

TEST(MainWindowCaptions, ExitHasANorwegianCaption)
{
    run_sets("Eng");
    EXPECT_EQ(main_window().text("mnuexit"), "E&xit");
    run_sets("Nor");
    EXPECT_EQ(main_window().text("mnuexit"), "&Avslutt");
}

// Every title of the menu bar and every item of every menu carries an access key in both languages ("&"
// before its letter), and no two of one menu share a letter, so Alt and the letter always open one menu and
// a letter within it chooses one item. The menus are the control table's, their texts the window's after
// both sets have run; the recent-file items, which the list fills with their numbers, stay out.
TEST(MainWindowCaptions, MenusHaveDistinctAccessKeysInBothLanguages)
{
    std::map<std::string, std::vector<std::string>> menus;  // by holder, "" the bar
    for (const Control_entry& row : Main_window_controls())
        if ((row.kind == Control_kind::menu || row.kind == Control_kind::menu_item) && row.caption != "-" &&
            row.name.rfind("mnurecentfile", 0) != 0)
            menus[row.container].push_back(row.name);
    ASSERT_EQ(menus.size(), 5u) << "the bar, File, Profile, British profiles and Help";
    for (const char* language : {"Eng", "Nor"}) {
        run_sets(language);
        for (const auto& [holder, items] : menus) {
            std::set<std::string> keys;
            for (const std::string& item : items) {
                const std::string text = main_window().text(item);
                const size_t at = text.find('&');
                ASSERT_TRUE(at != std::string::npos && at + 1 < text.size()) << language << " " << item;
                // The whole character after the marker (a UTF-8 sequence), ASCII letters in lower case.
                std::string key(1, static_cast<char>(std::tolower(static_cast<unsigned char>(text[at + 1]))));
                for (size_t i = at + 2; i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; ++i)
                    key += text[i];
                EXPECT_TRUE(keys.insert(key).second) << language << " " << item << " repeats " << key;
            }
        }
    }
}

struct Result_frame_case {
    const char* situation;
    const char* annex;
    const char* english;
    const char* norwegian;
};

class ResultFrameCaption : public testing::TestWithParam<Result_frame_case> {};

TEST_P(ResultFrameCaption, BySituationAndAnnex)
{
    const Result_frame_case& c = GetParam();
    design_situation = c.situation;
    annex_code = c.annex;
    Set_captions_main_beam_eng();
    EXPECT_EQ(main_window().text("Fraresult"), c.english);
    Set_captions_main_beam_nor();
    EXPECT_EQ(main_window().text("Fraresult"), c.norwegian);
}

// Two blanks follow "Results" and "Resultater"; any situation but "610a" counts as b.
INSTANTIATE_TEST_SUITE_P(
    Table, ResultFrameCaption,
    testing::Values(Result_frame_case{"610a", "Euc", "Results  (6.10a)", "Resultater  (6.10a)"},
                    Result_frame_case{"610b", "Nor", "Results  (6.10b)", "Resultater  (6.10b)"},
                    Result_frame_case{"610a", "Use", "Results  (Design situation a)", "Resultater  (a)"},
                    Result_frame_case{"610b", "Use", "Results  (Design situation b)", "Resultater  (b)"},
                    Result_frame_case{"", "Uk ", "Results  (6.10b)", "Resultater  (6.10b)"}));

TEST(MainWindowCaptions, SupportListsRefilledInOrderWithNoRowChosen)
{
    Recorded_form& f = main_window();
    run_sets("Eng");
    f.set_list_index("lst_opplegg_start", 2);
    f.set_list_index("lst_opplegg_end", 1);
    run_sets("Eng");
    for (const char* list : {"lst_opplegg_start", "lst_opplegg_end"}) {
        ASSERT_EQ(f.list_count(list), 3) << list;
        EXPECT_EQ(f.list_item(list, 0), "Free");
        EXPECT_EQ(f.list_item(list, 1), "Simple");
        EXPECT_EQ(f.list_item(list, 2), "Fixed");
        EXPECT_EQ(f.list_index(list), -1) << list;
    }
    run_sets("Nor");
    for (const char* list : {"lst_opplegg_start", "lst_opplegg_end"}) {
        ASSERT_EQ(f.list_count(list), 3) << list;
        EXPECT_EQ(f.list_item(list, 0), "Fri");
        EXPECT_EQ(f.list_item(list, 1), "Rulle");
        EXPECT_EQ(f.list_item(list, 2), "Innspent");
        EXPECT_EQ(f.list_index(list), -1) << list;
    }
}

// Rows as the profile tables hold them (columns from 1): a hot-finished SHS 100 x 5 (side, wall), an RHS
// 200 x 100 x 10, a cold-formed SHS 80 x 80 x 4 and RHS 120 x 60 x 2.5 (h, b, t), the catalogue sizes.
void fill_hollow_rows()
{
    profile_table_shs[3][1] = 100;
    profile_table_shs[3][2] = 5;
    row_shs = 3;
    profile_table_rhs[40][1] = 200;
    profile_table_rhs[40][2] = 100;
    profile_table_rhs[40][3] = 10;
    row_rhs = 40;
    profile_table_cfshs[7][1] = 80;
    profile_table_cfshs[7][2] = 80;
    profile_table_cfshs[7][3] = 4;
    row_cfshs = 7;
    profile_table_cfrhs[145][1] = 120;
    profile_table_cfrhs[145][2] = 60;
    profile_table_cfrhs[145][3] = 2.5f;
    row_cfrhs = 145;
}

struct Designation_case {
    const char* series;
    int type;
    int upright;
    const char* english;
    const char* norwegian;
};

class HollowDesignation : public testing::TestWithParam<Designation_case> {};

TEST_P(HollowDesignation, FromTheTableRow)
{
    const Designation_case& c = GetParam();
    fill_hollow_rows();
    section_series_name = c.series;
    section_type = static_cast<int16_t>(c.type);
    rhs_upright = static_cast<int16_t>(c.upright);
    Set_captions_main_steel_eng();
    EXPECT_EQ(main_window().text("obeam"), c.english);
    Set_captions_main_steel_nor();
    EXPECT_EQ(main_window().text("obeam"), c.norwegian);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HollowDesignation,
    testing::Values(
        Designation_case{"RHS", 6, 1, "RHS 100x100x5  Hot formed", "RHS 100x100x5  (Varmvalsede)"},
        Designation_case{"RHS", 7, 1, "RHS 200x100x10  Hot formed", "RHS 200x100x10  (Varmvalsede)"},
        // Lying or upright, the table's own h and b are named.
        Designation_case{"RHS", 7, 0, "RHS 200x100x10  Hot formed", "RHS 200x100x10  (Varmvalsede)"},
        Designation_case{"CFRHS", 8, 1, "CFRHS 80x80x4 (Cold formed)", "CFRHS 80x80x4 (Kaldformede)"},
        Designation_case{"CFRHS", 9, 1, "CFRHS 120x60x2.5 (cold formed)", "CFRHS 120x60x2.5 (Kaldformede)"}));

TEST(MainWindowCaptions, DesignationUsesTheSystemDecimalMark)
{
    fill_hollow_rows();
    decimal_comma = 1;
    section_series_name = "CFRHS";
    section_type = 9;
    Set_captions_main_steel_eng();
    EXPECT_EQ(main_window().text("obeam"), "CFRHS 120x60x2,5 (cold formed)");
}

TEST(MainWindowCaptions, OtherSectionsKeepTheDesignationOfTheSectionComputation)
{
    fill_hollow_rows();
    struct {
        const char* series;
        int type;
    } const others[] = {{"HEA", 1}, {"RHS", 8}, {"CFRHS", 6}, {"", 31}};
    for (const auto& other : others) {
        main_window().set_text("obeam", "HEA 200");
        section_series_name = other.series;
        section_type = static_cast<int16_t>(other.type);
        Set_captions_main_steel_eng();
        EXPECT_EQ(main_window().text("obeam"), "HEA 200") << other.series << " " << other.type;
    }
}

TEST(MainWindowCaptions, RowOutsideItsTableWritesNoDesignation)
{
    // A damaged project file can hold any row; the table has rows 0 to 115.
    main_window().set_text("obeam", "RHS 100x100x5 (Hot finished)");
    section_series_name = "RHS";
    section_type = 6;
    row_shs = 116;
    Set_captions_main_steel_eng();
    EXPECT_EQ(main_window().text("obeam"), "RHS 100x100x5 (Hot finished)");
    row_shs = -1;
    Set_captions_main_steel_nor();
    EXPECT_EQ(main_window().text("obeam"), "RHS 100x100x5 (Hot finished)");
}
