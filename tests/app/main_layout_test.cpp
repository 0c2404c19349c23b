// The main window laid out on screen (offscreen): places in twips read back through the window's Form,
// support buttons in the sketch scale, the utilisation rows, the grade list, and every control and menu
// of its table.
#include <gtest/gtest.h>

#include <QWidget>
#include <filesystem>
#include <fstream>

#include "app/beam_layout.h"
#include "app/main_window.h"
#include "app/main_window_controls.h"
#include "app/steel_layout.h"
#include "model/model.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/qt_windows.h"
#include "platform/twips.h"
#include "platform/windows.h"
#include "support/temp_config_folder.h"

namespace {
// The window of 1024 x 741.12 pixels at 15 twips per pixel, laid out as start-up does, with the material
// table of `program_folder`.
class MainLayout : public testing::Test {
protected:
    void SetUp() override
    {
        Set_up_qt_appearance();
        Set_screen_twips_per_pixel_x(standard_twips_per_pixel);
        Register_main_window();
        Install_qt_windows();
        program_folder = ZOLM_TEST_BUILD_DIR "/data";
        steel_grade_index = 2;
    }
    void TearDown() override
    {
        Unload_all_windows();
        Set_window_factory(nullptr);
    }

    Qt_form& lay_out()
    {
        Qt_form& f = dynamic_cast<Qt_form&>(Main_form());
        f.set_width(main_window_name, 15360);
        f.set_height(main_window_name, 741.12 * 15);
        // Start-up lays the window out while busy: filling and choosing the grade runs no pass.
        busy = true;
        Lay_out_main_beam_part();
        material_read = Lay_out_main_steel_part();
        return f;
    }

    static double bottom(const Form& f, const std::string& c) { return f.top(c) + f.height(c); }

    bool material_read = false;
};
}

TEST_F(MainLayout, ColumnsOfTheWindow)
{
    Qt_form& f = lay_out();
    // 0.45 W = 6912 and 0.46 W = 7065.6 twips for W = 15360.
    EXPECT_DOUBLE_EQ(f.width("frabjelk"), 6912.0);
    EXPECT_NEAR(f.left("frageolast"), 7065.6, 1e-9);
    // 0.48 H + 10 + 0.45 H below the top of frageolast, H = 11116.8.
    EXPECT_NEAR(bottom(f, "Fraresult"), 0.48 * 11116.8 + 10 + 0.45 * 11116.8, 1e-6);
}

TEST_F(MainLayout, SupportButtonsStandOnTheSketchScale)
{
    Qt_form& f = lay_out();
    // Margin 3.0 and five equal widths: (100 - 2 x 3) / 5 = 18.8; Cmd_end at 3.0 + 18.8 + 18.8 - 5 = 35.6.
    sketch_span_width[1] = 18.8f;
    sketch_span_width[2] = 18.8f;
    Init_support_buttons(3.0f, 30.0f);

    EXPECT_NEAR(f.left("Cmd_start"), 3.0, 1e-4);
    EXPECT_NEAR(f.left("Cmd_end"), 35.6, 1e-4);
    EXPECT_NEAR(f.top("Cmd_start"), 30.0, 1e-4);
    EXPECT_NEAR(f.top("Cmd_end"), 30.0, 1e-4);
    // On screen: y runs from 100 at the top edge to 0 at the bottom, so top 30 is 70 % down the sketch.
    const QWidget* sketch = f.widget("Picfelt");
    EXPECT_NEAR(f.widget("Cmd_start")->y(), 0.7 * sketch->height(), 1.0);
    EXPECT_NEAR(f.widget("Cmd_end")->x(), 0.356 * sketch->width(), 1.0);
}

TEST_F(MainLayout, SupportListsUnderTheSpanFrame)
{
    Qt_form& f = lay_out();
    Init_support_lists(6000.0f);
    // 0.07 x 6000 = 420; 2 x 6000 / 6.3 + 0.06 x 6000 = 1904.76 + 360 = 2264.76.
    EXPECT_NEAR(f.left("lst_opplegg_start"), 420.0, 1e-6);
    EXPECT_NEAR(f.left("lst_opplegg_end"), 2264.7619, 1e-3);
    EXPECT_FALSE(f.visible("lst_opplegg_start"));
    EXPECT_EQ(f.list_count("lst_opplegg_end"), 3);
    EXPECT_EQ(f.list_item("lst_opplegg_end", 2), "Innspent");
}

TEST_F(MainLayout, SteelFrameStartsWhereTheLoadFrameEnds)
{
    Qt_form& f = lay_out();
    EXPECT_DOUBLE_EQ(f.top("Frastål"), bottom(f, "fralast"));
    EXPECT_DOUBLE_EQ(f.left("Frastål"), f.left("fralast"));
    EXPECT_DOUBLE_EQ(f.width("Frastål"), f.width("Frafelt"));
}

TEST_F(MainLayout, ResultRowsStep270TwipsBelowTheirHeadings)
{
    Qt_form& f = lay_out();
    const std::pair<const char*, const char*> columns[] = {
        {"Lblbj", "Lbl_bj"},   {"Lblmxl", "Lbl_mxl"}, {"Lblmom", "Lbl_mom"},          {"Lbltxl", "Lbl_txl"},
        {"Lbltau", "Lbl_tau"}, {"Lblvipp_top", "Lbl_vipp_top"}, {"lblvipp_bot", "Lbl_vipp_bot"}};
    const double offsets[] = {0, 270, 540, 810, 1080};
    for (const auto& [heading, results] : columns)
        for (int k = 0; k <= 4; ++k) {
            const std::string label = Control_name(results, k);
            EXPECT_NEAR(f.top(label), bottom(f, heading) + offsets[k], 1e-9) << label;
            EXPECT_DOUBLE_EQ(f.height(label), k == 4 ? 260.0 : 270.0) << label;
        }
}

TEST_F(MainLayout, ControlsThatShareAPlace)
{
    Qt_form& f = lay_out();
    auto same_rect = [&](const std::string& a, const std::string& b) {
        EXPECT_DOUBLE_EQ(f.left(a), f.left(b)) << a << " / " << b;
        EXPECT_DOUBLE_EQ(f.top(a), f.top(b)) << a << " / " << b;
        EXPECT_DOUBLE_EQ(f.width(a), f.width(b)) << a << " / " << b;
        EXPECT_DOUBLE_EQ(f.height(a), f.height(b)) << a << " / " << b;
    };
    same_rect("Fra_sik_class", "Fra_class_nor");
    same_rect("lbl_maks_moment_0", "lbl_maks_moment_1");
    for (const char* picture : {"Pic_loadlevel2", "Pic_loadlevel3", "Pic_loadlevel4"})
        same_rect("Pic_loadlevel1", picture);
    // The Q2 picture has the Q1 picture's height (0.3 of the frame), not the G picture's (0.33).
    EXPECT_DOUBLE_EQ(f.height("Picnyttelast_2"), f.height("Picnyttelast"));
    EXPECT_NEAR(f.height("Picnyttelast"), 0.3 * f.height("frageolast"), 1e-9);
}

TEST_F(MainLayout, SpanFieldsStepBy1050TwipsInTheSketch)
{
    Qt_form& f = lay_out();
    const QWidget* sketch = f.widget("Picfelt");
    const double p = 0.01 * f.width("Frafelt");
    for (int i = 0; i <= 4; ++i) {
        // Read on screen: the sketch's scale is the user scale by now.
        const double twips = Pixels_to_twips(f.widget(Control_name("Txtfelt", i))->x(), 15);
        EXPECT_NEAR(twips, p + 750 + 1050 * i, 15.0) << i;
        EXPECT_GE(f.widget(Control_name("Txtfelt", i))->height(), f.widget("txtprosjekt")->fontMetrics().height());
    }
    EXPECT_GT(sketch->height(), 0);
}

TEST_F(MainLayout, TwelveLineMaterialTableGivesTwelveGrades)
{
    Temp_config_folder folder;
    std::filesystem::create_directories(folder.program_folder());
    {
        std::ofstream table(folder.program_folder() / "PilvoECmat.dat");
        for (int i = 1; i <= 11; ++i)
            table << "G" << i << "\t" << 200 + 10 * i << "\t" << 190 + 10 * i << "\n";
        table << "User defined\t0\t0\n";
    }
    program_folder = folder.program_folder().string();

    Qt_form& f = lay_out();

    EXPECT_TRUE(material_read);
    EXPECT_EQ(f.list_count("cbofyk"), 12);
    EXPECT_EQ(f.list_item("cbofyk", 11), "User defined");
    EXPECT_EQ(f.list_index("cbofyk"), 2);
    // The grade's click handler saw busy set.
    EXPECT_EQ(recalculation_pass_count, 0);
}

TEST_F(MainLayout, MissingMaterialTableLeavesTheGradeListEmpty)
{
    Temp_config_folder folder;
    program_folder = folder.root().string();
    Qt_form& f = lay_out();
    EXPECT_FALSE(material_read);
    EXPECT_EQ(f.list_count("cbofyk"), 0);
}

// The controls numbered in the window's design keep their relative order among all the stops; the
// combination type, its button and the results along the beam are stops too (they were taken out, which
// left a keyboard user without them); the pictures are none.
TEST_F(MainLayout, TabOrderOfTheBeamInput)
{
    Qt_form& f = lay_out();
    const char* const numbered[] = {"txtprosjekt", "txtid", "Optfelt_0", "Optfelt_4", "Txtfelt_0", "Txtfelt_4",
                                    "Cmd_start", "Cmd_end", "Cmdegenlast", "Cmdnyttelast", "Check_profilvekt",
                                    "cbofyk", "cmd_lat_buck", "cbuttsupport", "cmd_pic1a", "cmd_detres",
                                    "Cmd_grid_krefter"};
    EXPECT_EQ(f.tab_index("txtprosjekt"), 0);
    for (size_t i = 1; i < std::size(numbered); ++i)
        EXPECT_LT(f.tab_index(numbered[i - 1]), f.tab_index(numbered[i])) << numbered[i];
    for (const char* stop : {"Cmd_grid_krefter", "Opt_loadcomb1", "Cmd_loadcomb2", "txtid"})
        EXPECT_TRUE(f.tab_stop(stop)) << stop;
    for (const char* picture : {"Picfelt", "Picegenlast", "Picresult", "Picbuck"})
        EXPECT_FALSE(f.tab_stop(picture)) << picture;
    // The Tab key goes from the project name to the identification.
    const QWidget* next = f.widget("txtprosjekt")->nextInFocusChain();
    while (next && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    EXPECT_EQ(next, f.widget("txtid"));
}

// Every control of the window's table, menus included, exists on screen once, by the name the program
// reaches it by.
class MainWindowControl : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        Register_main_window();
        Install_qt_windows();
    }
    void TearDown() override
    {
        Unload_all_windows();
        Set_window_factory(nullptr);
    }
};

TEST_P(MainWindowControl, ExistsOnceWithItsName)
{
    auto& f = dynamic_cast<Qt_form&>(Main_form());
    const auto found = f.window()->findChildren<QObject*>(QString::fromStdString(GetParam()));
    EXPECT_EQ(found.size(), 1) << GetParam();
}

namespace {
std::vector<std::string> designed_controls()
{
    std::vector<std::string> names;
    for (const Control_entry& control : Main_window_controls())
        names.push_back(control.name);
    return names;
}
}

INSTANTIATE_TEST_SUITE_P(Designed, MainWindowControl, testing::ValuesIn(designed_controls()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name + "_" + std::to_string(info.index);
                         });
