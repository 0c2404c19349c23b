// The buckling dialog headless on its recorded form, loaded beside a main window of the program's size
// (15360 x 11116.8 twips, 1024 x 741.12 px): the layout rule, the lists, the moment option, the hidden
// pictures, the captions of both languages at activation, the general section's load level, the
// explanatory pictures and OK.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/buckling/buckling_dialog_captions.h"
#include "dialogs/buckling/buckling_dialog_controls.h"
#include "dialogs/buckling/buckling_dialog_form.h"
#include "dialogs/buckling/buckling_pictures.h"
#include "model/model.h"
#include "model/section_types.h"
#include "platform/control_table.h"
#include "platform/recorded_picture.h"
#include "platform/windows.h"

namespace {
class BucklingDialogForm : public testing::Test {
protected:
    void SetUp() override
    {
        model_reset();
        Unload_all_windows();
        Register_buckling_pictures();
        Main_form().set_width(main_window_name, 15360);
        Main_form().set_height(main_window_name, 11116.8);
    }
    void TearDown() override { Unload_all_windows(); }

    static Recorded_form& dialog()
    {
        Window(buckling_dialog_name);
        return Recorded_window(buckling_dialog_name);
    }
};

struct Place {
    const char* control;
    double left, top, width, height;
};

// W = 15360 / 2.8 = 5485.714, H = 11116.8 x 0.85 = 9449.28; each row worked out by hand from the layout
// rule ("below X + g": top of X + height of X + g).
const Place layout[] = {
    // 0.01 W, 0.005 H, 0.98 W, 2700.
    {"Fra_lat_tor", 54.857, 47.246, 5376, 2700},
    // 54.857 + 50, 47.246 + 170, 0.95 x 5376, 0.35 x 2700.
    {"Fra_kz_bot", 104.857, 217.246, 5107.2, 945},
    // 217.246 + 945 + 50.
    {"Fra_kz_top", 104.857, 1212.246, 5107.2, 945},
    // 0.02 x 5107.2, 0.2 x 945, 0.95 x 5107.2, 0.72 x 945.
    {"Pic_lat_tor_bot", 102.144, 189, 4851.84, 680.4},
    // 0.007 x 4851.84, 0.08 x 680.4; the next ones 750 further each.
    {"latbuckl_bot_0", 33.963, 54.432, 700, 510},
    {"latbuckl_bot_3", 2283.963, 54.432, 700, 510},
    {"latbuckl5_bot", 3033.963, 54.432, 540, 510},
    {"ck_bot", 3623.963, 195, 375, 200},
    {"ik_bot", 4048.963, 150, 700, 285},
    {"latbuckl_top_0", 33.963, 54.432, 700, 510},
    {"ik_top", 4048.963, 150, 700, 285},
    // 0.05 x 5376, 1212.246 + 945 + 50; the button 600 right of the label's 4000.
    {"label2", 268.8, 2207.246, 4000, 400},
    {"Cmd_picvipping", 4868.8, 2207.246, 450, 420},
    // 47.246 + 2700 + 50.
    {"Fra_loadlevel", 54.857, 2797.246, 5376, 1400},
    {"Pic_loadlevel", 53.76, 210, 5268.48, 1092},
    // 0.02 x 5268.48, 0.03 x 1092; then 810 further each.
    {"load1_level", 105.370, 32.76, 700, 560},
    {"loadl4", 2535.370, 32.76, 700, 550},
    // 32.76 + 550 + 50; "z-" 200 right of loadl4; its box 60 inside the picture's right edge
    // (5268.48 - 60 - 800) at the bottom of load1_level, and the note wrapping 60 before it (4408.48 - 105 - 60).
    {"Lbl_loadlevel", 105, 632.76, 4243.48, 400},
    {"Lbl_zdist", 3435.370, 32.76, 1700, 400},
    {"Txt_zdist", 4408.48, 592.76, 800, 300},
    // 2797.246 + 1400 + 100.
    {"Fra_lat_restraint", 54.857, 4297.246, 5376, 968},
    // Left of Fra_kz_top, 0.2 x 968, 0.35 x 5376, 0.7 x 968; the top one 100 to the right.
    {"Fra_lat_restr_bot", 104.857, 193.6, 1881.6, 677.6},
    {"Fra_lat_restr_top", 2086.457, 193.6, 1881.6, 677.6},
    // 0.1 x 1881.6, 193.6 + 677.6 / 8; the button 150 right of the list, 0.6 x 315 down.
    {"Cbo_bot", 188.16, 278.3, 700, 315},
    {"cbo_top", 188.16, 278.3, 700, 315},
    {"Cmd_bot_novipp", 1038.16, 189, 450, 420},
    {"Cmd_top_novipp", 1038.16, 189, 450, 420},
    // 2086.457 + 1881.6 + 200, 193.6 + 200.
    {"Cmd_restraint", 4168.057, 393.6, 450, 420},
    // 4297.246 + 968 + 100.
    {"Fra_buck_cap", 54.857, 5365.246, 5376, 2321},
    // 0.1 x 2321, 0.3 x 5376, 0.85 x 2321; 50 and 75 apart, Fra_cvalues 200 wider.
    {"Fra_bot_cap", 104.857, 232.1, 1612.8, 1972.85},
    {"Fra_top_cap", 1767.657, 232.1, 1612.8, 1972.85},
    {"Fra_cvalues", 3455.457, 232.1, 1812.8, 1972.85},
    // 0.02 x 1612.8, 0.12 x 1972.85, 0.95 x 1612.8, 0.86 x 1972.85.
    {"Pic_cap_bot", 32.256, 236.742, 1532.16, 1696.651},
    // 0.1 x 236.742; 285 high, then 100, 100 and 200 below.
    {"lbl_c1_bot", 60, 23.674, 600, 285},
    {"Txt_c2_bot", 720, 408.674, 650, 285},
    {"Lbl_c3_top", 60, 793.674, 600, 285},
    {"Txt_mrycd_top", 720, 1278.674, 650, 285},
    // 5365.246 + 2321 + 50; 0.02 x 5376, 0.3 x 750, 0.4 x 5376, 0.62 x 750; the second to the right edge
    // the design gives it, 107.52 + 2 x 1881.6 + 1450 = 5320.72.
    {"Fra_mom", 54.857, 7736.246, 5376, 750},
    {"Opt_mom_0", 107.52, 225, 2150.4, 465},
    {"Opt_mom_1", 2257.92, 225, 3062.8, 465},
    // 7736.246 + 750 + 50.
    {"fra_spanbuck", 54.857, 8536.246, 2500, 750},
    {"Optspanbuck_0", 120, 225, 370, 370},
    {"Optspanbuck_4", 2040, 225, 370, 370},
    // 54.857 + 2500 + 400, 8536.246 + 150.
    {"Cmdok", 2954.857, 8686.246, 1095, 375},
    // Sized to their pictures; C factors at 0.8 x 2700 and 0.15 W, restraints at 0.4 H and 0.04 W.
    {"piccfactor", 822.857, 2160, 4500, 3900},
    {"piclateralrestraint", 219.429, 3779.712, 4500, 2250},
    {"picvipping", 822.857, 0, 4500, 3000},
};
constexpr double place_tolerance = 0.005;
}

TEST_F(BucklingDialogForm, LoadSizesTheDialogFromTheMainWindowAndLaysOutEveryControl)
{
    Recorded_form& form = dialog();

    EXPECT_NEAR(form.width(buckling_dialog_name), 5485.714, place_tolerance);
    EXPECT_NEAR(form.height(buckling_dialog_name), 9449.28, place_tolerance);
    EXPECT_NEAR(dialog_width, 5485.714, place_tolerance);
    for (const Place& p : layout) {
        EXPECT_NEAR(form.left(p.control), p.left, place_tolerance) << p.control;
        EXPECT_NEAR(form.top(p.control), p.top, place_tolerance) << p.control;
        EXPECT_NEAR(form.width(p.control), p.width, place_tolerance) << p.control;
        EXPECT_NEAR(form.height(p.control), p.height, place_tolerance) << p.control;
    }
}

// Every control with a place lies within its container, and the outer frames within the dialog.
TEST_F(BucklingDialogForm, EveryControlLiesWithinItsContainer)
{
    Recorded_form& form = dialog();
    const double w = form.width(buckling_dialog_name), h = form.height(buckling_dialog_name);
    for (const Control_entry& c : Buckling_dialog_controls()) {
        if (c.name == "picvipping")
            continue;  // placed at the dialog's own top until it is shown
        const double cw = c.container.empty() ? w : form.width(c.container);
        const double ch = c.container.empty() ? h : form.height(c.container);
        EXPECT_GE(form.left(c.name), 0) << c.name;
        EXPECT_GE(form.top(c.name), 0) << c.name;
        EXPECT_LE(form.left(c.name) + form.width(c.name), cw) << c.name;
        EXPECT_LE(form.top(c.name) + form.height(c.name), ch) << c.name;
        EXPECT_GT(form.width(c.name), 0) << c.name;
        EXPECT_GT(form.height(c.name), 0) << c.name;
    }
}

TEST_F(BucklingDialogForm, LoadFillsTheRestraintListsHidesThePicturesAndTheTypedLevel)
{
    Recorded_form& form = dialog();

    for (const char* list : {"Cbo_bot", "cbo_top"}) {
        ASSERT_EQ(form.list_count(list), 7) << list;
        for (int i = 0; i <= 6; ++i)
            EXPECT_EQ(form.list_item(list, i), std::to_string(i)) << list;
        EXPECT_EQ(form.list_index(list), -1) << list;
    }
    EXPECT_FALSE(cbo_top_locked);
    EXPECT_FALSE(cbo_bot_locked);
    for (const char* hidden : {"picvipping", "piclateralrestraint", "piccfactor", "Lbl_nobuck_top", "Lbl_nobuck_bot",
                               "Txt_zdist", "Lbl_zdist"})
        EXPECT_FALSE(form.visible(hidden)) << hidden;
}

// The moment option follows ltb_max_abs_moment, and selecting it runs its click handler.
TEST_F(BucklingDialogForm, LoadSelectsTheMomentOptionOfTheModel)
{
    for (const bool max_abs : {true, false}) {
        Unload_all_windows();
        ltb_max_abs_moment = max_abs;
        Recorded_form& form = dialog();
        const std::string chosen = max_abs ? "Opt_mom_0" : "Opt_mom_1";
        const std::string other = max_abs ? "Opt_mom_1" : "Opt_mom_0";
        EXPECT_EQ(form.value(chosen), -1) << max_abs;
        EXPECT_EQ(form.clicks(chosen), 1) << max_abs;
        EXPECT_EQ(form.value(other), 0) << max_abs;
    }
}

// ---- Activation ----

struct Caption_case {
    const char* language;
    const char* control;
    const char* caption;
};

// Spot checks written out from the dialog's captions, beside the whole table below.
const Caption_case caption_cases[] = {
    {"Eng", "Fra_lat_tor", "Lateral Torsional buckling length"},
    {"Nor", "Fra_lat_tor", "Vippelengde"},
    {"Eng", "Fra_lat_restraint", "Lateral restraints points at top and bottom flanges"},
    {"Nor", "Fra_lat_restraint", "Stagpunkter i top- og bunn flens"},
    {"Eng", "Fra_loadlevel", "Load level (for all spans)"},
    {"Nor", "Fra_loadlevel", "Lastangrepspunkt (for alle felt)"},
    {"Nor", "Lbl_loadlevel", "Lastangrepspunkt virker bare på belastede felt og flenser som ikke har stagpunkter"},
    {"Eng", "Fra_kz_top", "Top flange"},
    {"Nor", "Fra_bot_cap", "Bunn flens"},
    {"Eng", "Cfactor", "Manuel input of C - factors"},
    {"Nor", "Opt_mom_1", "Neg. moment for top flenser og Pos. moment for bunn flenser"},
    {"Eng", "fra_spanbuck", "Span no."},
    {"Nor", "Lbl_nobuck_top", " Top flens kontinuerlig staget, ingen vipping av flens"},
    {"Eng", "Lbl_nobuck_bot", " Bottom flange continuously supported, no lateral torsional buckling"},
};

TEST_F(BucklingDialogForm, ActivationWritesTheCaptionsOfTheLanguage)
{
    span_count = 2;
    for (const char* language : {"Eng", "Nor"}) {
        language_code = language;
        Recorded_form& form = dialog();
        Buckling_dialog_form_activate();
        for (const Buckling_caption& c : Buckling_dialog_caption_table())
            EXPECT_EQ(form.text(c.control), language_code == "Eng" ? c.english : c.norwegian) << c.control;
        // Captions of both languages.
        for (const char* same : {"ck_bot", "ck_top"})
            EXPECT_EQ(form.text(same), "k =") << same;
        EXPECT_EQ(form.text("Lbl_c1_top"), "C1 =");
        EXPECT_EQ(form.text("Lbl_mrycd_bot"), "Mdby=");
        EXPECT_EQ(form.text("Lbl_zdist"), "z- distance from Cog (mm)");
        EXPECT_EQ(form.text("Optspanbuck_4"), "5");
        EXPECT_EQ(form.text("Cmdok"), "OK");
    }
    for (const Caption_case& c : caption_cases) {
        language_code = c.language;
        Buckling_dialog_form_activate();
        EXPECT_EQ(dialog().text(c.control), c.caption) << c.language << " " << c.control;
    }
}

TEST_F(BucklingDialogForm, TheDialogCaptionNamesTheSpanShown)
{
    language_code = "Eng";
    EXPECT_EQ(Buckling_dialog_caption(1), "Lateral torsional buckling parameters, member :    1");
    language_code = "Nor";
    EXPECT_EQ(Buckling_dialog_caption(3), "Parametre for vippeberegning, felt :    3");
    // Another language code leaves the design captions.
    language_code = "Swe";
    EXPECT_EQ(Buckling_dialog_caption(3), "");
    Recorded_form& form = dialog();
    form.set_caption("design");
    Buckling_dialog_form_activate();
    EXPECT_EQ(form.caption(), "design");
    EXPECT_EQ(form.text("Fra_lat_tor"), "");
}

// Activation selects span 1's button (its click handler runs on screen) and shows the buttons of the
// beam's spans only.
TEST_F(BucklingDialogForm, ActivationSelectsSpanOneAndShowsTheButtonsOfTheSpans)
{
    for (const int spans : {1, 3, 5}) {
        Unload_all_windows();
        span_count = static_cast<int16_t>(spans);
        Recorded_form& form = dialog();
        Buckling_dialog_form_activate();
        EXPECT_EQ(form.value("Optspanbuck_0"), -1) << spans;
        EXPECT_EQ(form.clicks("Optspanbuck_0"), 1) << spans;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(form.visible(Control_name("Optspanbuck", i)), i < spans) << spans << " " << i;
    }
}

TEST_F(BucklingDialogForm, GeneralSectionKeepsTheLoadLevelAtTheCentroid)
{
    span_count = 2;
    section_type = section_general;
    Recorded_form& form = dialog();
    for (const char* level : {"load1_level", "loadl2", "loadl3", "loadl4"})
        form.set_enabled(level, true);
    form.set_visible("Txt_zdist", true);

    Buckling_dialog_form_activate();

    for (const char* level : {"load1_level", "loadl2", "loadl3", "loadl4"})
        EXPECT_FALSE(form.enabled(level)) << level;
    EXPECT_FALSE(form.visible("Txt_zdist"));
    EXPECT_FALSE(form.enabled("Lbl_loadlevel"));
}

// ---- Explanatory pictures and OK ----

TEST_F(BucklingDialogForm, PictureButtonsShowTheirPicturesAndAClickHidesThem)
{
    Recorded_form& form = dialog();

    Cmd_picvipping_Click();
    EXPECT_TRUE(form.visible("picvipping"));
    // 0.3 H, 0.15 W.
    EXPECT_NEAR(form.top("picvipping"), 2834.784, place_tolerance);
    EXPECT_NEAR(form.left("picvipping"), 822.857, place_tolerance);

    Cmd_restraint_Click();
    EXPECT_TRUE(form.visible("piclateralrestraint"));
    // 0.04 W; a tenth of the buckling-length picture's 3000.
    EXPECT_NEAR(form.left("piclateralrestraint"), 219.429, place_tolerance);
    EXPECT_NEAR(form.top("piclateralrestraint"), 300, place_tolerance);

    piclateralrestraint_Click();
    EXPECT_FALSE(form.visible("piclateralrestraint"));
    EXPECT_FALSE(form.visible("picvipping"));

    Cmd_picvipping_Click();
    picvipping_Click();
    EXPECT_FALSE(form.visible("picvipping"));
}

// The C-factor picture widens the dialog to (4500 + 5485.714) x 1.02 = 10185.43 and stands right of the
// frames (5376 x 1.01 + 54.857 = 5484.617, 0.8 x 2700 down); hidden, it leaves 15360 / 2.75 = 5585.45.
TEST_F(BucklingDialogForm, CFactorPictureWidensTheDialogAndHidingItLeavesMainWidthOver275)
{
    Recorded_form& form = dialog();
    span_count = 1;
    Buckling_dialog_form_activate();

    Cmd_pic_cvalues_Click();
    EXPECT_TRUE(form.visible("piccfactor"));
    EXPECT_NEAR(form.width(buckling_dialog_name), 10185.429, place_tolerance);
    EXPECT_NEAR(form.left("piccfactor"), 5484.617, place_tolerance);
    EXPECT_NEAR(form.top("piccfactor"), 2160, place_tolerance);

    piccfactor_Click();
    EXPECT_FALSE(form.visible("piccfactor"));
    EXPECT_NEAR(form.width(buckling_dialog_name), 5585.455, place_tolerance);
}

TEST_F(BucklingDialogForm, OkUnloadsTheDialogWithoutAPass)
{
    Recorded_form& form = dialog();
    form.show_window_modal();
    Cmd_picvipping_Click();
    const int passes = recalculation_pass_count;

    Buckling_dialog_ok();

    EXPECT_FALSE(Window_loaded(buckling_dialog_name));
    EXPECT_EQ(recalculation_pass_count, passes);
}

// The sketch refresh of the restraint and buckling-length handlers: with or without the scale set first, the
// main window's sketch is drawn afresh from x0 1.5, y0 30 and left in its 0..100 scale (y upwards).
TEST_F(BucklingDialogForm, SketchRefreshDrawsTheMainWindowSketchAfreshInItsScale)
{
    span_count = 2;
    n_nodes = 3;
    span_length[1] = span_length[2] = 5.0f;
    for (const Sketch_scale scale : {Sketch_scale::set_first, Sketch_scale::kept}) {
        Recorded_picture& sketch = Recorded_window(main_window_name).recorded_picture("Picbuck");
        sketch.set_scale(0, 0, 10, 10);
        buck_sketch_y0 = 36;
        const int clears = sketch.clear_count;

        Refresh_buckling_sketch(scale);

        EXPECT_EQ(sketch.clear_count, clears + 1);
        EXPECT_FALSE(sketch.items.empty());
        EXPECT_EQ(buck_sketch_x0, 1.5f);
        EXPECT_EQ(buck_sketch_y0, 30.0f);
        EXPECT_EQ(sketch.scale_left(), 0.0f);
        EXPECT_EQ(sketch.scale_top(), 100.0f);
        EXPECT_EQ(sketch.scale_width(), 100.0f);
        EXPECT_EQ(sketch.scale_height(), -100.0f);
    }
}
