// The values Open read into the load grids, headless, on a point and on a comma system: a value goes back
// to the file only for the row it was read into. A row that OK moves up takes its own value along, and
// "Remove all loads" forgets every value, so that rows written into the emptied grid are saved as they
// show. (The user's own edits of a field are the dialog window's to report: opened_load_values_window_test.)
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "files/project_file_fixture.h"
#include "files/record_loads.h"
#include "input/load_clearing.h"
#include "input/load_dialog_commands.h"
#include "input/load_dialog_fixture.h"
#include "input/load_field_rules.h"
#include "support/comma_locale.h"

namespace {
// G uniform loads of 2.004 kN/m on span 1 (row 1) and 1.996 kN/m on span 2 (row 2) on two spans of 5 m:
// to the hundredth both read 2.00, so the grid shows the two rows alike.
constexpr float load_row_1 = 2.004f;
constexpr float load_row_2 = 1.996f;

Project_record two_loads_shown_alike()
{
    Set_beam({5.0f, 5.0f}, "R", "R");
    Clear_load_lists();
    Put_load(Load_case::g, Load_kind::uniform, 1, {2.0f});
    Put_load(Load_case::g, Load_kind::uniform, 2, {2.0f});
    Project_record file = Saved_record();
    Record_load_rows rows = Record_load_rows_of(file, Load_case::g, Load_kind::uniform);
    rows.value[1][0] = load_row_1;
    rows.value[2][0] = load_row_2;
    Put_record_load_rows(file, Load_case::g, Load_kind::uniform, rows);
    return file;
}

// The row's span field emptied as its Change event follows it on screen (the rule empties the row).
void empty_row(int row)
{
    Type_row(Load_case::g, Load_kind::uniform, row, {""});
    Load_span_field_changed(Load_case::g, Load_kind::uniform, row);
}

// 2.00 as the system writes it, as a field left after typing 2 shows it.
std::string two_shown()
{
    return Format_number(2.0f, "0.00");
}

struct Grid_change_case {
    const char* label;
    std::function<void()> change;  // what happens in the G dialog after Open
    std::vector<float> spans;      // the G uniform rows Save writes then
    std::vector<float> loads;
};

class OpenedValuesOnSystem : public On_decimal_mark<Project_file_fixture> {};

TEST_P(OpenedValuesOnSystem, GoBackOnlyForTheirOwnRows)
{
    const Grid_change_case cases[] = {
        {"unchanged", [] {}, {1, 2}, {load_row_1, load_row_2}},
        // The second row moves up into the first and takes 1.996 with it.
        {"first row emptied, OK", [] {
             empty_row(0);
             Load_dialog_ok(Load_case::g);
         },
         {2}, {load_row_2}},
        {"second row emptied, OK", [] {
             empty_row(1);
             Load_dialog_ok(Load_case::g);
         },
         {1}, {load_row_1}},
        {"remove all, both rows written as the file showed them, OK", [] {
             Clear_loads_g();
             Type_row(Load_case::g, Load_kind::uniform, 0, {"1", two_shown()});
             Type_row(Load_case::g, Load_kind::uniform, 1, {"2", two_shown()});
             Load_dialog_ok(Load_case::g);
         },
         {1, 2}, {2.0f, 2.0f}},
        {"remove all, second row written, OK", [] {
             Clear_loads_g();
             Type_row(Load_case::g, Load_kind::uniform, 1, {"2", two_shown()});
             Load_dialog_ok(Load_case::g);
         },
         {2}, {2.0f}},
    };
    for (const Grid_change_case& c : cases) {
        const Project_record file = two_loads_shown_alike();
        Restart_program();
        ASSERT_TRUE(Read_project(file)) << c.label;
        ASSERT_EQ(Dialog(Load_case::g).text("TxtQE_j_0"), two_shown()) << c.label;
        ASSERT_EQ(Dialog(Load_case::g).text("TxtQE_j_1"), two_shown()) << c.label;

        c.change();

        const Record_load_rows saved = Record_load_rows_of(Saved_record(), Load_case::g, Load_kind::uniform);
        ASSERT_EQ(saved.rows, static_cast<int>(c.loads.size())) << c.label;
        for (int j = 1; j <= saved.rows; ++j) {
            EXPECT_EQ(saved.span[j], c.spans[j - 1]) << c.label << ", load " << j;
            EXPECT_EQ(saved.value[j][0], c.loads[j - 1]) << c.label << ", load " << j;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Marks, OpenedValuesOnSystem, testing::Values('.', ','),
                         [](const testing::TestParamInfo<char>& info) {
                             return std::string(info.param == '.' ? "point" : "comma");
                         });
}
