// The load-level input made available on the real main window (offscreen): every control it writes is one
// of the window's own, and the load-level summary shows the chosen level.
#include <gtest/gtest.h>

#include <string>

#include "app/main_window.h"
#include "checks/load_level_input.h"
#include "model/model.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_windows.h"
#include "platform/windows.h"
#include "support/main_window_fixture.h"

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
