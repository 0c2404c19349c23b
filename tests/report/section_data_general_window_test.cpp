// The general section's block after the user edits the general-section dialog p41 on the real main window
// (offscreen): the dialog has no field for Ay, so its line keeps the value it showed before the edit while
// the edited property prints the typed one. A screenshot of p41 after the edit goes to the build folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/sections/dimension_entry_fixture.h"
#include "model/model.h"
#include "model/section_types.h"
#include "report/recorded_page_items.h"
#include "report/section_data_blocks.h"

namespace {
// The recorded metric: every character is 4 pt = 1.4111 mm wide at the body size 8.
constexpr double char_mm = 4 * 25.4 / 72;

// The texts of the areas' lines (label, equals sign, value, unit; Ax, Az, Ay from y = 247 down), as printed.
std::vector<std::string> Group_1_lines_of_the_general_block()
{
    Recorded_printer_page page;
    Set_report_scale(page);
    page.set_font("Times New Roman", 8, false);
    Print_section_data_general(page, 70, 254, 3.5f);
    std::vector<std::string> lines;
    for (double y : {247.0, 243.5, 240.0})
        for (const std::string& placed : Placed_texts(page, y))
            if (std::stod(placed.substr(placed.rfind('@') + 1)) < 100)
                lines.push_back(placed);
    return lines;
}

std::string Ending_at_90(const std::string& text, double y)
{
    return text + "@" + One_decimal(90 - text.size() * char_mm) + "," + One_decimal(y);
}

class GeneralBlockAfterTheDialog : public DimensionEntryDialogs {};
}

// Start-up: A 11000, Az 3000 and Ay 8000 mm2. Az typed as 5000 is accepted with one pass; Ay stays 8000.
TEST_F(GeneralBlockAfterTheDialog, AyStillPrintsItsValueAfterAnEdit)
{
    start();
    while_open("p41", [&] { click_menu("mnup41"); }, [&](Qt_form& p41) {
        ASSERT_EQ(section_type, section_general);
        const std::vector<std::string> before = Group_1_lines_of_the_general_block();
        ASSERT_EQ(before.size(), 12u);
        EXPECT_EQ(before[6], Ending_at_90("3000", 243.5));
        EXPECT_EQ(before[10], Ending_at_90("8000", 240));

        const int passes = recalculation_pass_count;
        type_into(p41, "istaz", "5000");
        leave(p41);
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        EXPECT_EQ(messages(), std::vector<std::string>{});
        EXPECT_FLOAT_EQ(general_az, 5000);
        save_screenshot(p41, "zolm-ec3-p41-general-after-edit.png");

        const std::vector<std::string> after = Group_1_lines_of_the_general_block();
        ASSERT_EQ(after.size(), 12u);
        EXPECT_EQ(after[6], Ending_at_90("5000", 243.5));
        EXPECT_EQ(after[10], Ending_at_90("8000", 240));
        EXPECT_EQ(after[9], "=@78.0,240.0");
        EXPECT_EQ(after[8], "Ay@70.0,240.0");
    });
    EXPECT_FLOAT_EQ(general_ay, 8000);
}
