// The psi0 windows on their recorded forms: the layout from the main window's size when a window loads,
// the texts of each activation in the language of the moment, the opening by annex, and OK.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "annex/info_windows.h"
#include "annex/psi0_windows.h"
#include "annex/annex_window_cases.h"
#include "model/model.h"
#include "platform/colors.h"
#include "platform/windows.h"

namespace {
// A main window of 1024 x 741.12 pixels at 15 twips per pixel.
constexpr double main_width = 15360;
// 1024 x 15 = 15360 and 741.12 x 15 = 11116.8 twips.
constexpr double main_height = 11116.8;

// Each test starts with the main window at these sizes, so the loaded windows get the places
// worked out in the comments below.
class Psi0Windows : public testing::Test {
protected:
    void SetUp() override
    {
        Main_form().set_width(main_window_name, main_width);
        Main_form().set_height(main_window_name, main_height);
    }

    // Loads the window (its layout and values) and activates it as showing it does.
    static Form& opened(const char* window)
    {
        Form& f = Window(window);
        // Activation writes the texts in the language of the moment; Window alone is used where
        // only places are checked.
        Psi0_window_activate(f, design(window));
        return f;
    }

    // Finds a window's design by name. For an unknown name it records a failure and returns the
    // first design, so the test continues without crashing.
    static const Psi0_window_design& design(const std::string& window)
    {
        for (const Psi0_window_design& d : Psi0_window_designs())
            if (window == d.window)
                return d;
        ADD_FAILURE() << "no design " << window;
        return Psi0_window_designs().front();
    }
};

// Every text a window shows: captions, row and value texts.
std::map<std::string, std::string> texts_of(Form& f, const Psi0_window_design& d)
{
    // Keys are "caption", "frame" and each row's text and value label names. Two windows' maps
    // compare equal only if they have the same labels and texts.
    std::map<std::string, std::string> texts = {{"caption", f.caption()}, {"frame", f.text("Fra_build_cat")}};
    for (const Psi0_row& row : d.rows) {
        texts[row.text_label] = f.text(row.text_label);
        texts[Psi0_value_label(row)] = f.text(Psi0_value_label(row));
    }
    return texts;
}

// One expected row position used as a test parameter.
struct Row_offset {
    const char* window;
    const char* label;
    double below_first;  // twips from the top of `Lbl_a`
};

// Lets gtest print a parameter as window and label in failure messages, instead of raw bytes.
void PrintTo(const Row_offset& r, std::ostream* os)
{
    *os << r.window << " " << r.label;
}

class Psi0RowPlaces : public Psi0Windows, public testing::WithParamInterface<Row_offset> {};
}

// W = 0.35 x 15360 = 5376; H = 0.54 x 11116.8 = 6003.072; frame 0.92 W = 4945.92 wide, 0.78 H = 4682.39616
// high at 0.02 W = 107.52, 0.03 H = 180.09216; panel 0.9 FW = 4451.328 wide, 0.9 FH = 4214.156544 high, at
// 0.05 FW = 247.296, 0.1 FH = 468.239616; first row at 0.02 FW = 98.9184, 0.05 FH = 234.119808, 0.7 PW =
// 3115.9296 wide; values at 0.7 FW = 3462.144; OK at 0.4 FW = 1978.368, frame top + FH + 100 = 4962.48832.
TEST_F(Psi0Windows, EurocodeWindowTakesItsPlacesFromTheMainWindow)
{
    // Loaded without activation: only places, sizes and colours are checked here.
    Form& f = Window("frm_B_build_cat_ec");

    EXPECT_DOUBLE_EQ(f.width("frm_B_build_cat_ec"), 5376);
    EXPECT_DOUBLE_EQ(f.height("frm_B_build_cat_ec"), 6003.072);
    EXPECT_DOUBLE_EQ(f.left("Fra_build_cat"), 107.52);
    EXPECT_DOUBLE_EQ(f.top("Fra_build_cat"), 180.09216);
    EXPECT_DOUBLE_EQ(f.width("Fra_build_cat"), 4945.92);
    EXPECT_DOUBLE_EQ(f.height("Fra_build_cat"), 4682.39616);
    EXPECT_DOUBLE_EQ(f.left("Pic_build_cat"), 247.296);
    EXPECT_DOUBLE_EQ(f.top("Pic_build_cat"), 468.239616);
    EXPECT_DOUBLE_EQ(f.width("Pic_build_cat"), 4451.328);
    EXPECT_DOUBLE_EQ(f.height("Pic_build_cat"), 4214.156544);
    EXPECT_DOUBLE_EQ(f.left("Lbl_a"), 98.9184);
    EXPECT_DOUBLE_EQ(f.top("Lbl_a"), 234.119808);
    EXPECT_DOUBLE_EQ(f.left("Cmd_ok"), 1978.368);
    EXPECT_DOUBLE_EQ(f.top("Cmd_ok"), 4962.48832);
    // The OK button keeps a fixed 855 x 495 twips, not taken from the main window's size.
    EXPECT_DOUBLE_EQ(f.width("Cmd_ok"), 855);
    EXPECT_DOUBLE_EQ(f.height("Cmd_ok"), 495);
    for (const Psi0_row& row : design("frm_B_build_cat_ec").rows) {
        const std::string value = Psi0_value_label(row);
        EXPECT_DOUBLE_EQ(f.left(row.text_label), 98.9184) << row.text_label;
        EXPECT_DOUBLE_EQ(f.width(row.text_label), 3115.9296) << row.text_label;
        EXPECT_DOUBLE_EQ(f.left(value), 3462.144) << value;
        // Each value label shares its row's top, so text and value sit on one line.
        EXPECT_DOUBLE_EQ(f.top(value), f.top(row.text_label)) << value;
        EXPECT_DOUBLE_EQ(f.width(value), 855) << value;
        EXPECT_DOUBLE_EQ(f.height(value), 300) << value;
        EXPECT_EQ(f.back_color(row.text_label), color_white) << row.text_label;
        EXPECT_EQ(f.fore_color(value), color_system_window_text) << value;
    }
}

// Denmark: W 5376, H = 0.7 x 11116.8 = 7781.76, frame 0.78 H = 6069.7728 high, panel at 0.05 FH =
// 303.48864, 0.92 FH = 5584.190976 high, OK 735 x 495.
TEST_F(Psi0Windows, DenmarkWindowHasItsOwnPanelAndButton)
{
    Form& f = Window("frm_B_build_cat_den");

    EXPECT_DOUBLE_EQ(f.height("frm_B_build_cat_den"), 7781.76);
    EXPECT_DOUBLE_EQ(f.top("Pic_build_cat"), 303.48864);
    EXPECT_DOUBLE_EQ(f.height("Pic_build_cat"), 5584.190976);
    EXPECT_DOUBLE_EQ(f.width("Comd_ok"), 735);
    // 0.03 x 7781.76 = 233.4528 for the frame top, plus 6069.7728 for the frame height, plus 100
    // gives 6403.2256. The Danish button is named Comd_ok.
    EXPECT_DOUBLE_EQ(f.top("Comd_ok"), 0.03 * 7781.76 + 6069.7728 + 100);
    EXPECT_DOUBLE_EQ(f.height("Lbl_h1"), 420);
    EXPECT_DOUBLE_EQ(f.height("Lbl_w1"), 420);
}

// Each text label lies its designed gap (100 twips, Denmark 200 before its first snow row and its second
// wind row) below the bottom of the one above; rows are 300 twips high, the F row 345 and Denmark's two
// longest rows 420: so 400 per row, 445 after F, and in Denmark 500 before h1, 520 after h1 and 620 from w1
// to w2.
TEST_P(Psi0RowPlaces, RowLiesItsDesignedDistanceBelowTheFirst)
{
    // Measured from Lbl_a, so the distances hold whatever the first row's own top is.
    const Row_offset r = GetParam();
    Form& f = Window(r.window);
    // For example, in the Eurocode window Lbl_f is 5 x 400 = 2000 below and Lbl_g is 2000 + 445 =
    // 2445. Denmark's Lbl_h1 is 2445 + 500 = 2945, Lbl_h2 is 2945 + 520 = 3465, and lbl_w2 is 4265
    // + 620 = 4885.
    EXPECT_DOUBLE_EQ(f.top(r.label) - f.top("Lbl_a"), r.below_first);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Psi0RowPlaces,
    testing::Values(Row_offset{"frm_B_build_cat_ec", "Lbl_b", 400}, Row_offset{"frm_B_build_cat_ec", "Lbl_f", 2000},
                    Row_offset{"frm_B_build_cat_ec", "Lbl_g", 2445}, Row_offset{"frm_B_build_cat_ec", "Lbl_h1", 2845},
                    Row_offset{"frm_B_build_cat_ec", "Lbl_w", 3645}, Row_offset{"frm_B_build_cat_no", "Lbl_w", 3245},
                    Row_offset{"frm_B_build_cat_sw", "lbl_w", 3245}, Row_offset{"frm_B_build_cat_den", "Lbl_h1", 2945},
                    Row_offset{"frm_B_build_cat_den", "Lbl_h2", 3465}, Row_offset{"frm_B_build_cat_den", "Lbl_w1", 4265},
                    Row_offset{"frm_B_build_cat_den", "lbl_w2", 4885},
                    Row_offset{"frm_B_build_cat_fin", "Lbl_w", 3645}, Row_offset{"frm_B_build_cat_uk", "Lbl_w", 3645}),
    [](const testing::TestParamInfo<Row_offset>& info) {
        // substr(16) drops the 16 characters of "frm_B_build_cat_", giving names such as ec_Lbl_b.
        // gtest needs each name to be unique.
        return std::string(info.param.window).substr(16) + "_" + info.param.label;
    });

TEST_F(Psi0Windows, EveryRowLiesInsideItsPanel)
{
    for (const Psi0_window_design& d : Psi0_window_designs()) {
        Form& f = Window(d.window);
        for (const Psi0_row& row : d.rows) {
            // The row's bottom is compared with the panel's height, which treats the row tops as
            // measured from the panel's top.
            EXPECT_LE(f.top(row.text_label) + f.height(row.text_label), f.height("Pic_build_cat"))
                << d.window << " " << row.text_label;
            // The value label right of the text label, inside the panel.
            const std::string value = Psi0_value_label(row);
            EXPECT_LE(f.left(row.text_label) + f.width(row.text_label), f.left(value)) << d.window << " " << value;
            EXPECT_LE(f.left(value) + f.width(value), f.width("Pic_build_cat")) << d.window << " " << value;
        }
        // The button below the frame, inside the window.
        EXPECT_LE(f.top(d.ok_button) + f.height(d.ok_button), f.height(d.window)) << d.window;
    }
}

TEST_F(Psi0Windows, WindowFollowsTheMainWindowsSizeOfTheMomentItLoads)
{
    EXPECT_DOUBLE_EQ(Window("frm_B_build_cat_uk").width("frm_B_build_cat_uk"), 5376);
    // OK unloads the window, so the next Window call loads it afresh at the new main window size.
    Info_window_ok_Click("frm_B_build_cat_uk");
    Main_form().set_width(main_window_name, 12000);
    Main_form().set_height(main_window_name, 9000);

    Form& f = Window("frm_B_build_cat_uk");

    // 0.35 x 12000 and 0.54 x 9000; the rows keep their twips: 0.05 FH + 9 rows of 400 and the F row's 45.
    EXPECT_DOUBLE_EQ(f.width("frm_B_build_cat_uk"), 4200);
    EXPECT_DOUBLE_EQ(f.height("frm_B_build_cat_uk"), 4860);
    // 0.05 x 0.78 x 4860 = 189.54, and adding the unchanged 3645 gives 3834.54.
    EXPECT_DOUBLE_EQ(f.top("Lbl_w"), 0.05 * 0.78 * 4860 + 3645);
}

TEST_F(Psi0Windows, NorwayWindowUnderNorwegianShowsNorwegianTextsAndTheSameValues)
{
    // Set before opening, because activation writes the texts in the language of that moment.
    language_code = "Nor";
    Form& f = opened("frm_B_build_cat_no");

    EXPECT_EQ(f.caption(), "Anbefalte verdier for psi0 faktorer, Norge");
    EXPECT_EQ(f.text("Fra_build_cat"), "Nyttelastkategorier for bygninger,  psi0 verdier");
    EXPECT_EQ(f.text("Lbl_a"), "A : Boliger");
    EXPECT_EQ(f.text("Lbl_g"), "G :  Trafikk arealer, kjøretøyvekt > 30kN");
    EXPECT_EQ(f.text("Lbl_h1"), "H, Tak : Snø ");
    EXPECT_EQ(f.text("Lbl_w"), "Vind laster");
    EXPECT_EQ(f.text("Lbl_a_psi0"), "psi0 = 0.7");
    EXPECT_EQ(f.text("Lbl_e_psi0"), "psi0 = 1.0");
    EXPECT_EQ(f.text("Cmd_ok"), "OK");
}

TEST_F(Psi0Windows, NorwayWindowReopenedUnderEnglishIsEnglish)
{
    language_code = "Nor";
    opened("frm_B_build_cat_no");
    // The window is unloaded before the language changes, so the reopening below is a fresh load
    // under English.
    Info_window_ok_Click("frm_B_build_cat_no");
    language_code = "Eng";

    Form& f = opened("frm_B_build_cat_no");

    EXPECT_EQ(f.caption(), "Recommended values of psi0 factors, Norway");
    EXPECT_EQ(f.text("Fra_build_cat"), "Imposed loads in buildings category,  psi0 values");
    EXPECT_EQ(f.text("Lbl_g"), "G : Traffic areas, vechicle weight > 30kN");
    EXPECT_EQ(f.text("Lbl_h1"), "H, Roof : Snow ");
    EXPECT_EQ(f.text("Lbl_w"), "Wind load");
    // The Eurocode window's wind text differs from Norway's "Wind load".
    EXPECT_EQ(opened("frm_B_build_cat_ec").text("Lbl_w"), "Wind loads");
}

TEST_F(Psi0Windows, ActivationWritesTheTextsAgainInTheLanguageOfTheMoment)
{
    language_code = "Eng";
    Form& f = opened("frm_B_build_cat_no");
    language_code = "Nor";

    // A second activation of the same loaded form, with no unload in between, rewrites its texts
    // in Norwegian.
    Psi0_window_activate(f, design("frm_B_build_cat_no"));

    EXPECT_EQ(f.text("Lbl_b"), "B : Kontorer");
    EXPECT_EQ(f.caption(), "Anbefalte verdier for psi0 faktorer, Norge");
}

TEST_F(Psi0Windows, OtherWindowsAreEnglishUnderNorwegian)
{
    language_code = "Nor";
    for (const char* window :
         {"frm_B_build_cat_ec", "frm_B_build_cat_sw", "frm_B_build_cat_den", "frm_B_build_cat_fin", "frm_B_build_cat_uk"}) {
        Form& f = opened(window);
        EXPECT_EQ(f.text("Fra_build_cat"), "Imposed loads in buildings category,  psi0 values") << window;
        EXPECT_EQ(f.text("Lbl_a"), "A : Domestic, residential areas") << window;
        // rfind at position 0 returns 0 only when the caption starts with the English prefix.
        EXPECT_EQ(f.caption().rfind("Recommended values of psi0 factors", 0), 0u) << window;
    }
}

TEST_F(Psi0Windows, DenmarkSwedenAndUkShowTheirOwnRows)
{
    Form& den = opened("frm_B_build_cat_den");
    EXPECT_EQ(den.caption(), "Recommended values of psi0 factors, Denmark ");
    EXPECT_EQ(den.text("Lbl_h2_psi0"), "psi0 = 0.0");
    EXPECT_EQ(den.text("lbl_w2"), "Wind loads: Otherwise");
    EXPECT_EQ(den.text("Lbl_w2_psi0"), "psi0 = 0.3");
    EXPECT_EQ(den.text("Comd_ok"), "OK");
    // Denmark's twelve rows include its second snow and wind rows, which the other windows do not
    // have.
    EXPECT_EQ(design("frm_B_build_cat_den").rows.size(), 12u);

    Form& sw = opened("frm_B_build_cat_sw");
    EXPECT_EQ(sw.text("lbl_w"), "Wind loads");
    EXPECT_EQ(sw.text("lbl_w_psi0"), "psi0 = 0.6");

    EXPECT_EQ(opened("frm_B_build_cat_uk").text("Lbl_w_psi0"), "psi0 = 0.5");
    EXPECT_EQ(opened("frm_B_build_cat_fin").text("Lbl_h2"), "H, Roof : Ice loads");
    EXPECT_EQ(opened("frm_B_build_cat_ec").caption(), "Recommended values of psi0 factors , Eurocode");
}

TEST_F(Psi0Windows, OkUnloadsAndReopeningGivesTheSameWindow)
{
    const Psi0_window_design& d = design("frm_B_build_cat_fin");
    Form& first = opened(d.window);
    const auto texts = texts_of(first, d);
    // The panel height is kept so the reopened window can be shown to get the same layout as well
    // as the same texts.
    const double panel_height = first.height("Pic_build_cat");

    Info_window_ok_Click(d.window);
    EXPECT_FALSE(Window_loaded(d.window));

    Form& again = opened(d.window);
    EXPECT_EQ(texts_of(again, d), texts);
    EXPECT_DOUBLE_EQ(again.height("Pic_build_cat"), panel_height);
}

class Psi0Opening : public Psi0Windows, public testing::WithParamInterface<Annex_window> {};

TEST_P(Psi0Opening, SetupButtonOpensTheWindowOfTheAnnexModally)
{
    const Annex_window c = GetParam();
    annex_code = c.annex;
    // Opening the psi0 window must not recalculate anything.
    const int passes = recalculation_pass_count;

    Show_psi0_window();

    EXPECT_EQ(recalculation_pass_count, passes);
    Expect_only_shown_modally(c);
}

// The "Use" annex, the two-character "Uk" and the empty code expect no window, unlike the
// three-character "Uk ".
INSTANTIATE_TEST_SUITE_P(Annexes, Psi0Opening,
                         testing::Values(Annex_window{"Euc", "frm_B_build_cat_ec"}, Annex_window{"Nor", "frm_B_build_cat_no"},
                                         Annex_window{"Swe", "frm_B_build_cat_sw"}, Annex_window{"Den", "frm_B_build_cat_den"},
                                         Annex_window{"Fin", "frm_B_build_cat_fin"}, Annex_window{"Uk ", "frm_B_build_cat_uk"},
                                         Annex_window{"Use", nullptr}, Annex_window{"Uk", nullptr},
                                         Annex_window{"", nullptr}),
                         Annex_case_name);
