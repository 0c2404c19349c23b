// The whole program on its real main window (offscreen): start-up, one more recalculation, the caption
// procedures of both languages and the new-project defaults name no control and no window that the
// control tables do not have.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <vector>

#include "analysis/recalculation.h"
#include "app/new_project_defaults.h"
#include "app/start_up.h"
#include "model/model.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_window.h"
#include "platform/windows.h"
#include "support/main_window_caption_sets.h"
#include "support/main_window_fixture.h"
#include "support/temp_config_folder.h"
#include "support/unknown_name_checks.h"

namespace {
class WholeProgram : public Main_window_fixture {
protected:
    Temp_config_folder config;
};
}

TEST_F(WholeProgram, NamesNoControlOrWindowOutsideTheTables)
{
    Expected_unknown_names expected;

    Main_form_load();
    Recalculate_all();
    Run_both_languages_main_window_captions();
    New_project_beam_defaults();
    static_cast<void>(New_project_steel_defaults());
    QCoreApplication::processEvents();

    EXPECT_EQ(expected.seen(), std::vector<Unknown_name>{});
    EXPECT_EQ(recalculation_pass_count, 2);
    // The menus the captions wrote are on the window: the Profile menu's title and an item of it.
    EXPECT_EQ(main().text("mnustiff"), "&Profile");
    EXPECT_EQ(main().text("mnup41"), "&General");
    // The load dialogs, written by the new project, are loaded (hidden) from their tables.
    EXPECT_TRUE(Window_loaded("frm_B_egenlast"));
    EXPECT_EQ(Window("frm_B_egenlast").text("TxtQE_j_0"), "2.00");
    ASSERT_TRUE(main().window()->grab().save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-whole-program.png"));
}
