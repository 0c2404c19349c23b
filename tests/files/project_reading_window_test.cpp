// Opening a project on the real main window (offscreen), where the click handlers are wired: no pass runs
// while the two readers fill the window and the load dialogs, also with the three section-check boxes
// ticked by the file; then Open's pass. The main window after it goes to a PNG file in the build folder.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "analysis/recalculation.h"
#include "app/start_up.h"
#include "dialogs/buckling/buckling_pictures.h"
#include "files/project_file_fixture.h"
#include "input/load_dialog_fixture.h"
#include "support/main_window_fixture.h"
#include "support/temp_config_folder.h"

namespace {
class ProjectReadingOnScreen : public Main_window_fixture {
protected:
    void SetUp() override
    {
        Main_window_fixture::SetUp();
        Register_buckling_pictures();
    }

    Temp_config_folder config;
};

TEST_F(ProjectReadingOnScreen, NoPassRunsWhileTheReadersFillTheWindows)
{
    Main_form_load();
    ASSERT_FALSE(busy);
    // A file whose steel part ticks every box of the section check and the buckling check.
    Enter_three_span_project();
    option_elastic_design = -1;
    option_no_flange_buckling = -1;
    option_no_web_buckling = -1;
    const Project_record file = Saved_record();
    Form& form = Main_form();
    ASSERT_EQ(form.value("CheckElastic"), 0);
    ASSERT_EQ(form.value("CheckWebbuck"), 0);
    ASSERT_EQ(form.value("Check_vipping"), 0);
    ASSERT_EQ(form.value("Optfelt_2"), 0);

    const int passes = recalculation_pass_count;
    ASSERT_TRUE(Read_project(file));
    QCoreApplication::processEvents();
    EXPECT_EQ(recalculation_pass_count, passes);
    EXPECT_TRUE(busy) << "left for Open's pass to clear";
    EXPECT_TRUE(Recorded_message_log().shown.empty());
    EXPECT_EQ(form.value("CheckElastic"), 1);
    EXPECT_EQ(form.value("CheckFlangebuck"), 1);
    EXPECT_EQ(form.value("CheckWebbuck"), 1);
    EXPECT_EQ(form.value("Check_vipping"), 1);
    EXPECT_EQ(form.value("Optfelt_2"), -1);
    EXPECT_EQ(form.value("Optfelt_1"), 0) << "one span-count option at a time on screen";
    EXPECT_EQ(form.value("Opt_610b"), -1);
    EXPECT_EQ(form.value("Opt_610a"), 0);
    EXPECT_EQ(form.text("Txtfelt_1"), "6.000");
    EXPECT_FALSE(form.visible("Txtfelt_3"));
    EXPECT_EQ(Window("frm_B_nyttelast_2").text("TxtQN_2_j_0"), "1.25");
    EXPECT_FALSE(Window("frm_B_egenlast").window_visible());

    // Open's pass: the new project's results, and the handlers work again.
    Recalculate_all();
    QCoreApplication::processEvents();
    EXPECT_EQ(recalculation_pass_count, passes + 1);
    EXPECT_FALSE(busy);
    EXPECT_TRUE(results_current);
    EXPECT_TRUE(Recorded_message_log().shown.empty());
    ASSERT_TRUE(main().window()->grab().save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-opened-project.png"));
}
}
