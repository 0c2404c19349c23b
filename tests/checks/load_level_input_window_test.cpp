// The load-level input made available on the real main window (offscreen): every control it writes is one
// of the window's own, and the load-level summary shows the chosen level; and in the buckling dialog opened
// from it, for a cantilever whose flanges the user holds.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <functional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "checks/load_level_input.h"
#include "dialogs/buckling/buckling_dialog_fixture.h"
#include "input/load_clearing.h"
#include "model/model.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_windows.h"
#include "platform/windows.h"
#include "report/built_in_cantilever.h"
#include "support/main_window_fixture.h"
#include "support/unknown_name_checks.h"

namespace {
class LoadLevelWindow : public Main_window_fixture {};
}

TEST_F(LoadLevelWindow, MainWindowShowsTheLoadLevelSummary)
{
    // Given the main window with the buckling check's load-level summary unavailable, and a loaded span of an
    // IPE 300 loaded on its bottom flange
    Qt_form& main = dynamic_cast<Qt_form&>(Main_form());
    main.set_enabled("Fraloadlevel", false);
    main.set_visible("Lbl_load_level_na", true);
    main.set_visible("Lbl_zdist", false);
    main.set_enabled("cmd_lat_buck", false);
    for (int i = 1; i <= 4; ++i)
        main.set_visible("Pic_loadlevel" + std::to_string(i), false);
    section_type = 4;
    sec_h = 300;
    span_loaded[1] = true;
    load_level_option = 3;
    // When the buckling dialog makes the load-level input available
    Enable_load_level_input(1);
    // Then the window's own controls (any other name would fail the test) show the bottom-flange level at
    // z = -150 mm
    EXPECT_TRUE(main.enabled("Fraloadlevel"));
    EXPECT_FALSE(main.visible("Lbl_load_level_na"));
    EXPECT_TRUE(main.visible("Lbl_zdist"));
    EXPECT_TRUE(main.enabled("cmd_lat_buck"));
    EXPECT_EQ(main.text("Lbl_zdist_val"), "-150");
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(main.visible("Pic_loadlevel" + std::to_string(i)), i == 3) << i;
}

namespace {
class LoadLevelOfAHeldCantilever : public Buckling_dialog_fixture, public testing::WithParamInterface<bool> {
protected:
    // Both windows as the buckling input leaves them while the load level cannot matter.
    void make_input_unavailable()
    {
        for (const char* level : {"load1_level", "loadl2", "loadl3", "loadl4"})
            dialog().set_enabled(level, false);
        main().set_enabled("Fraloadlevel", false);
        main().set_visible("Lbl_load_level_na", true);
        main().set_visible("Lbl_zdist", false);
        main().set_text("Lbl_zdist_val", "");
        for (int i = 1; i <= 4; ++i)
            main().set_visible("Pic_loadlevel" + std::to_string(i), false);
    }
    // The top flange's level of the welded I 300, z = 150 mm, offered and shown.
    void expect_input_available(const char* step)
    {
        SCOPED_TRACE(step);
        for (const char* level : {"load1_level", "loadl2", "loadl3", "loadl4"})
            EXPECT_TRUE(control(level).isEnabled()) << level;
        EXPECT_EQ(dialog().value("load1_level"), -1);
        EXPECT_TRUE(main().enabled("Fraloadlevel"));
        EXPECT_FALSE(main().visible("Lbl_load_level_na"));
        EXPECT_TRUE(main().visible("Lbl_zdist"));
        EXPECT_EQ(main().text("Lbl_zdist_val"), "150");
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(main().visible("Pic_loadlevel" + std::to_string(i)), i == 1) << i;
    }
};
}

// The cantilever of the held-flange cases with nothing held yet (mirrored: built in at its end), entered afresh
// while the load dialogs keep the new project's rows. In the buckling dialog the user holds its compressed
// bottom flange at 1 and at 2 points by the arrow keys in its list, then all along by its button, then the top
// flange all along too: its flanges are checked whole whatever holds them, and the height of the load enters
// each check, so after every step, one pass each, the load-level input is available again.
TEST_P(LoadLevelOfAHeldCantilever, AvailableAfterEveryHold)
{
    Expected_unknown_names unknown;
    Clear_loads_g();
    Clear_loads_q1();
    Clear_loads_q2();
    load_input_error = false;
    Held_built_in_cantilever({"nothing_held_yet", 0, GetParam(), "Eng", "", ""});
    bot_flange_restrained[1] = 0;
    Recalculate_all();
    open_dialog([&] {
        ASSERT_EQ(buck_input_span, 1);
        const struct {
            const char* name;
            std::function<void()> act;
        } steps[] = {
            {"bottom flange at 1 point",
             [&] {
                 dialog().set_focus("Cbo_bot");
                 Key_into_window(*dialog().window(), Qt::Key_Down);
             }},
            {"bottom flange at 2 points", [&] { Key_into_window(*dialog().window(), Qt::Key_Down); }},
            {"bottom flange all along", [] { click("Cmd_bot_novipp"); }},
            {"both flanges all along", [] { click("Cmd_top_novipp"); }},
        };
        for (const auto& step : steps) {
            make_input_unavailable();
            const int passes = recalculation_pass_count;
            step.act();
            EXPECT_EQ(recalculation_pass_count, passes + 1) << step.name;
            expect_input_available(step.name);
            if (std::string(step.name) == "bottom flange at 2 points") {
                EXPECT_EQ(ltb_restraints_bot[1], 2);
            }
        }
        EXPECT_EQ(bot_flange_restrained[1], -1);
        EXPECT_EQ(top_flange_restrained[1], -1);
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialog().window()->grab().save(QString(ZOLM_TEST_BUILD_DIR) +
                                                   "/zolm-ec3-load-level-held-cantilever" +
                                                   (GetParam() ? "-mirror" : "") + ".png"));
        click("Cmdok");
    });
    EXPECT_EQ(unknown.seen(), std::vector<Unknown_name>{});
}

INSTANTIATE_TEST_SUITE_P(Roots, LoadLevelOfAHeldCantilever, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "built_in_at_its_end" : "built_in_at_its_start");
                         });
