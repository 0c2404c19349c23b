// A project file whose first row of one load grid the readers refuse (a load of 0, as a file of an older
// version, a damaged one or one made by hand can hold), opened through the real File menu (offscreen): the
// refusal is told once, and Save unchanged writes the file again byte for byte, every load row included.
// A row then typed into the dialog the refusal shows that the file cannot keep stops Save, and Exit's Yes,
// with a message that names it. The main window and the dialog go to PNG files in the build folder.
#include <gtest/gtest.h>

#include <QWidget>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/recalculation.h"
#include "dialogs/buckling/span_settings_reset.h"
#include "files/file_menu_fixture.h"
#include "files/record_loads.h"
#include "files/unsaved_changes.h"
#include "input/load_case_reading.h"
#include "platform/number_format.h"
#include "platform/qt/qt_form.h"
#include "platform/record_codec.h"
#include "support/comma_system.h"
#include "support/qt_test_windows.h"

namespace {
constexpr int spans = 5;
constexpr float span_metres = 5.0f;

// Every row of every grid of the three cases holds a load the readers accept: 3 x (5 + 10 + 10 + 6) = 93
// loads on five spans of 5 m. Uniform: one per span. Trapezoids: two per span, 0.5-2.0 m and 2.5-4.5 m.
// Points: two per span, at 1 m and 3 m. Moments: one per span at 2 m and a sixth on span 1 at 4 m.
void put_every_row()
{
    Clear_load_lists();
    for (const Load_case load_case : {Load_case::g, Load_case::q1, Load_case::q2}) {
        const float uniform_q[] = {1.0f, 2.0f, 3.0f, 1.0f, 2.0f};
        for (int16_t s = 1; s <= spans; ++s)
            Put_load(load_case, Load_kind::uniform, s, {uniform_q[s - 1]});
        for (int k = 0; k < 10; ++k) {
            const auto s = static_cast<int16_t>(k / 2 + 1);
            const bool first = k % 2 == 0;
            Put_load(load_case, Load_kind::trapezoid, s,
                     first ? std::initializer_list<float>{1.0f, 2.0f, 0.5f, 2.0f}
                           : std::initializer_list<float>{2.0f, 1.0f, 2.5f, 4.5f});
            Put_load(load_case, Load_kind::point, s, {10.0f, first ? 1.0f : 3.0f});
        }
        for (int16_t s = 1; s <= spans; ++s)
            Put_load(load_case, Load_kind::moment, s, {5.0f, 2.0f});
        Put_load(load_case, Load_kind::moment, 1, {-5.0f, 4.0f});
    }
}

// The first row of one grid with its load set to `zero` in the file (both loads of a trapezoid).
struct Refused_row_case {
    const char* label;
    const char* annex;  // its language: "Euc" English, "Nor" Norwegian
    Load_case load_case;
    Load_kind kind;
    float zero;
    const char* message;  // nullptr: the row is a load the readers take
};
void PrintTo(const Refused_row_case& c, std::ostream* os)
{
    *os << c.label;
}

class Refused_row_fixture : public File_menu_fixture {
protected:
    // The five-span project with every row filled, saved by the program, then its first row of the case's
    // grid changed in the file as a hand or an older version would.
    std::string file_with_zero_row(const Refused_row_case& c)
    {
        Set_beam(std::vector<float>(spans, span_metres), "R", "R");
        // Spans 3 to 5 take the buckling settings of a new span.
        Reset_span_buckling_settings();
        put_every_row();
        Read_all_load_cases();
        EXPECT_FALSE(load_input_error) << "every row of the project is a load the readers take";
        const std::string path = project_file("every row.zec3", "Every row");
        std::optional<Project_record> record =
            Decode_project_record(Read_file_bytes(path).value_or(std::vector<uint8_t>{}));
        EXPECT_TRUE(record.has_value());
        if (!record)
            return path;
        Record_load_rows rows = Record_load_rows_of(*record, c.load_case, c.kind);
        rows.value[1][0] = c.zero;
        if (c.kind == Load_kind::trapezoid)
            rows.value[1][1] = c.zero;
        Put_record_load_rows(*record, c.load_case, c.kind, rows);
        const std::optional<std::vector<uint8_t>> bytes = Encode_project_record(*record);
        EXPECT_TRUE(bytes && Write_file_bytes_atomic(path, *bytes));
        return path;
    }
};

class RefusedLoadRow : public Refused_row_fixture, public testing::WithParamInterface<Refused_row_case> {
protected:

    // Opened through the menu: the refusal told once (none for a load the readers take), the dialog on
    // screen with every row, one pass, the project unchanged; Save unchanged writes the file byte for byte,
    // every row of the grid and the first row's load as the file had it (-0 and 0.004 included).
    void opens_with_one_message_and_saves_unchanged()
    {
        const Refused_row_case& c = GetParam();
        start(c.annex);
        const std::string path = file_with_zero_row(c);
        const std::vector<uint8_t> file = Read_file_bytes(path).value_or(std::vector<uint8_t>{});
        ASSERT_EQ(file.size(), project_record_length);
        restart();
        const int passes = recalculation_pass_count;

        answer_dialog(path);
        {
            Answered_message_boxes boxes;
            click("mnufileitem_1");
            const std::vector<std::string> told =
                c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
            EXPECT_EQ(boxes.texts, told);
        }
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        EXPECT_EQ(file_name, path);
        EXPECT_EQ(load_input_error, c.message != nullptr);
        EXPECT_EQ(results_current, c.message == nullptr);
        Qt_form& dialog = Screen_form(Load_dialog_of(c.load_case).window_name);
        EXPECT_EQ(dialog.window_visible(), c.message != nullptr);
        const Load_grid& grid = Load_grid_of(c.load_case, c.kind);
        EXPECT_EQ(dialog.text(grid.value_field(0, 0)), Format_number(0.0f, "0.00"));
        for (int row = 0; row < grid.rows; ++row)
            EXPECT_FALSE(dialog.text(grid.span_field(row)).empty()) << "row " << row << " shown";
        EXPECT_FALSE(Project_changed());
        if (c.message) {
            ASSERT_TRUE(main().window()->grab().save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-refused-row-" +
                                                     c.label + "-main.png"));
            ASSERT_TRUE(dialog.window()->grab().save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-refused-row-" +
                                                     c.label + "-dialog.png"));
        }

        click("mnufileitem_2");
        EXPECT_TRUE(shown().empty()) << testing::PrintToString(shown_texts());
        const std::vector<uint8_t> saved = Read_file_bytes(path).value_or(std::vector<uint8_t>{});
        EXPECT_EQ(saved, file);
        const std::optional<Project_record> record = Decode_project_record(saved);
        ASSERT_TRUE(record.has_value());
        const Record_load_rows rows = Record_load_rows_of(*record, c.load_case, c.kind);
        EXPECT_EQ(rows.count, grid.rows) << "every row of the grid in the file";
        EXPECT_EQ(rows.value[1][0], c.zero);
        EXPECT_EQ(std::signbit(rows.value[1][0]), std::signbit(c.zero));
        EXPECT_EQ(recalculation_pass_count, passes + 1);
    }
};
}

TEST_P(RefusedLoadRow, OpensWithOneMessageAndSavesUnchangedByteForByte)
{
    opens_with_one_message_and_saves_unchanged();
}

INSTANTIATE_TEST_SUITE_P(
    FirstRows, RefusedLoadRow,
    testing::Values(
        Refused_row_case{"g_uniform_zero", "Euc", Load_case::g, Load_kind::uniform, 0.0f,
                         "Span number given without loads"},
        // -0 and a load under half a hundredth are shown "0.00" as well; the file keeps them as they were.
        Refused_row_case{"g_uniform_minus_zero", "Euc", Load_case::g, Load_kind::uniform, -0.0f,
                         "Span number given without loads"},
        Refused_row_case{"g_uniform_under_half_a_hundredth", "Euc", Load_case::g, Load_kind::uniform, 0.004f,
                         "Span number given without loads"},
        Refused_row_case{"g_uniform_zero_nor", "Nor", Load_case::g, Load_kind::uniform, 0.0f,
                         "Felt nr. angitt men ingen laster"},
        Refused_row_case{"q1_uniform_zero", "Euc", Load_case::q1, Load_kind::uniform, 0.0f,
                         "Span number given without loads"},
        Refused_row_case{"q1_trapezoid_zero", "Euc", Load_case::q1, Load_kind::trapezoid, 0.0f,
                         "Span number given without loads"},
        Refused_row_case{"g_moment_zero", "Euc", Load_case::g, Load_kind::moment, 0.0f,
                         "Span number given without loads"},
        // A point load of 0 is a load the readers take.
        Refused_row_case{"g_point_zero", "Euc", Load_case::g, Load_kind::point, 0.0f, nullptr}),
    [](const testing::TestParamInfo<Refused_row_case>& info) { return std::string(info.param.label); });

// The same on a system that writes numbers with a comma ("0,00").
class RefusedLoadRowOnCommaSystem : public On_comma_system<RefusedLoadRow> {};

TEST_P(RefusedLoadRowOnCommaSystem, OpensWithOneMessageAndSavesUnchangedByteForByte)
{
    opens_with_one_message_and_saves_unchanged();
}

INSTANTIATE_TEST_SUITE_P(
    FirstRows, RefusedLoadRowOnCommaSystem,
    testing::Values(Refused_row_case{"g_uniform_under_half_a_hundredth", "Euc", Load_case::g, Load_kind::uniform,
                                     0.004f, "Span number given without loads"},
                    Refused_row_case{"q1_trapezoid_zero_nor", "Nor", Load_case::q1, Load_kind::trapezoid, 0.0f,
                                     "Felt nr angitt men ingen laster"}),
    [](const testing::TestParamInfo<Refused_row_case>& info) { return std::string(info.param.label); });

namespace {
// Open of a file whose first G uniform row holds a load of 0: the reading refuses it and leaves the G
// dialog on screen, the main window's menus usable. The user types into row 2 of that dialog what the file
// cannot keep, leaves the field with Tab, and chooses File > Save by its keys: Save stops with a message
// that names the case, the grid, the row and what is wrong, and the file keeps every byte. Exit by its
// keys asks, Enter answers Yes, the Save that follows stops with the same message, and the program stays
// open with the project as it was. Every box is the real one, answered by Enter.
struct Unkept_row_case {
    const char* label;
    const char* annex;  // its language: "Euc" English, "Nor" Norwegian
    int column;         // -1: row 2's span field, else its value column
    const char* typed;
    const char* save_keys;  // Alt held through the File menu's letter and Save's
    const char* exit_keys;  // and Exit's
    std::vector<std::string> told;  // Open's refusal, then the field's own message on leaving, if any
    const char* save_message;
    const char* question;  // before the file's name
};
void PrintTo(const Unkept_row_case& c, std::ostream* os)
{
    *os << c.label;
}

class UnkeptRowTypedAfterOpen : public Refused_row_fixture, public testing::WithParamInterface<Unkept_row_case> {};
}

TEST_P(UnkeptRowTypedAfterOpen, StopsSaveAndExitWithItsRowNamed)
{
    const Unkept_row_case& c = GetParam();
    start(c.annex);
    const std::string path =
        file_with_zero_row({c.label, c.annex, Load_case::g, Load_kind::uniform, 0.0f, nullptr});
    const std::vector<uint8_t> file = Read_file_bytes(path).value_or(std::vector<uint8_t>{});
    ASSERT_EQ(file.size(), project_record_length);
    restart();
    Activate_by_user(*main().window());
    Answered_message_boxes boxes(Qt::Key_Return);
    const int passes = recalculation_pass_count;

    answer_dialog(path);
    click("mnufileitem_1");
    ASSERT_EQ(file_name, path);
    Qt_form& g = Screen_form(Load_dialog_of(Load_case::g).window_name);
    ASSERT_TRUE(g.window_visible());
    const Load_grid& grid = Load_grid_of(Load_case::g, Load_kind::uniform);
    const std::string field = c.column < 0 ? grid.span_field(1) : grid.value_field(c.column, 1);
    Type_over(*g.widget(field), c.typed);
    Key_into_window(*g.window(), Qt::Key_Tab);
    EXPECT_EQ(boxes.texts, c.told);
    ASSERT_TRUE(g.window()->grab().save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-unkept-row-" + c.label +
                                        "-dialog.png"));

    // The boxes from here on.
    const auto look_anew = [&boxes] {
        boxes.texts.clear();
        boxes.titles.clear();
        boxes.icons.clear();
    };
    look_anew();
    Activate_by_user(*main().window());
    Keys_with_alt_held(*main().window(), c.save_keys);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{c.save_message});
    EXPECT_EQ(boxes.titles, std::vector<std::string>{""}) << "the program's title";
    EXPECT_EQ(boxes.icons, std::vector<Msg_icon>{Msg_icon::warning});
    EXPECT_EQ(Read_file_bytes(path).value_or(std::vector<uint8_t>{}), file);

    look_anew();
    Activate_by_user(*main().window());
    Keys_with_alt_held(*main().window(), c.exit_keys);
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{c.question + path + "?", c.save_message}));
    ASSERT_TRUE(Window_loaded(main_window_name));
    EXPECT_TRUE(main().window()->isVisible());
    EXPECT_EQ(file_name, path);
    EXPECT_EQ(g.text(field), c.typed);
    EXPECT_EQ(project_shown(), "Every row");
    EXPECT_EQ(Read_file_bytes(path).value_or(std::vector<uint8_t>{}), file);
    EXPECT_EQ(recalculation_pass_count, passes + 1) << "Open's pass alone";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, UnkeptRowTypedAfterOpen,
    testing::Values(
        Unkept_row_case{"span_7", "Euc", -1, "7", "fs", "fx", {"Span number given without loads"},
                        "The project was not saved. G, Uniform loads, row 2: the span \"7\" is no span number from 1 "
                        "to 5. Correct the row in the load dialog, then save again. Nothing was written.",
                        "Save changes to "},
        Unkept_row_case{"q_1-2_nor", "Nor", 0, "1-2", "fl", "fa",
                        {"Felt nr. angitt men ingen laster", "Ikke akseptabel karakter "},
                        "Prosjektet ble ikke lagret. G, Jevn fordelte laster, rad 2: q \"1-2\" er ikke et tall. Rett "
                        "raden i lastvinduet og lagre igjen. Ingenting ble skrevet.",
                        "Lagre endringer i "}),
    [](const testing::TestParamInfo<Unkept_row_case>& info) { return Test_name_of_label(info.param.label); });
