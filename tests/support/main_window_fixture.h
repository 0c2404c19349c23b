// Fixture of the tests on the real main window (offscreen): the program's Qt appearance, the main window and
// the load dialogs registered and the Qt windows installed; every window unloaded afterwards.
#pragma once
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/start_up.h"
#include "files/defaults_file.h"
#include "input/load_dialog_window.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_windows.h"
#include "model/model.h"
#include "platform/windows.h"

class Main_window_fixture : public testing::Test {
protected:
    void SetUp() override
    {
        Set_up_qt_appearance();
        Register_main_window();
        Register_load_dialogs();
        Install_qt_windows();
    }
    void TearDown() override
    {
        Unload_all_windows();
        Set_window_factory(nullptr);
    }
    Qt_form& main() { return dynamic_cast<Qt_form&>(Main_form()); }

    // The program started under `annex`, whose language follows it: the shipped settings with that annex
    // saved in the defaults file (of a test's own configuration folder), read at the start.
    void start_program_under(const char* annex)
    {
        Set_shipped_defaults();
        annex_code = annex;
        Write_defaults_file();
        model_reset();
        Main_form_load();
        ASSERT_FALSE(busy);
    }
};
