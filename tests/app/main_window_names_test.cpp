// The recorded main window holds exactly the controls of its table: it refuses a name the window does not
// have, also one that differs from a real name in one letter's case, and it accepts every name the
// start-up, the recalculation and the caption procedures of both languages write.
#include <gtest/gtest.h>

#include <vector>

#include "analysis/recalculation.h"
#include "app/new_project_defaults.h"
#include "app/start_up.h"
#include "model/model.h"
#include "platform/windows.h"
#include "support/main_window_caption_sets.h"
#include "support/temp_config_folder.h"
#include "support/unknown_name_checks.h"

TEST(MainWindowNames, RefusesAnElementPastItsArrayAndAMisspeltName)
{
    Recorded_form& main = Recorded_window(main_window_name);
    Expected_unknown_names expected;

    // Lbl_ok holds one label per span, elements 0 to 4; "Lbl_Ok_1" is "Lbl_ok_1" with a capital O.
    main.set_text("Lbl_ok_9", "yes");
    main.set_fore_color("Lbl_Ok_1", 0xC000);

    const std::vector<Unknown_name> both{{main_window_name, "Lbl_ok_9"}, {main_window_name, "Lbl_Ok_1"}};
    EXPECT_EQ(expected.seen(), both);
    EXPECT_FALSE(main.written("Lbl_ok_9"));
    EXPECT_FALSE(main.written("Lbl_ok_1"));
}

TEST(MainWindowNames, StartUpPassesAndCaptionsNameOnlyControlsOfTheirWindows)
{
    Temp_config_folder config;
    Expected_unknown_names expected;

    Main_form_load();
    ASSERT_TRUE(results_current);
    // The buckling check on adds the span and diagram labels of the buckling frame to the pass.
    Main_form().set_value("Check_vipping", 1);
    Recalculate_all();
    for (const char* language : {"Nor", "Eng"}) {
        language_code = language;
        Run_both_languages_main_window_captions();
        New_project_beam_defaults();
        static_cast<void>(New_project_steel_defaults());
        Recalculate_all();
    }

    EXPECT_TRUE(results_current);
    EXPECT_EQ(expected.seen(), std::vector<Unknown_name>{});
}
