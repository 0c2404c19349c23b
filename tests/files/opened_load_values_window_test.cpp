// The values Open read into the G load grid, on the real windows (offscreen) under the user's keys and
// clicks. A file holds G uniform loads of 2.004 kN/m on span 1 (row 1) and 1.996 kN/m on span 2 (row 2),
// which the grid shows alike as "2.00". Each value goes back to the file only for the row and field it was
// read into while that field holds what Open showed: a row that OK moves up takes its own along, and a
// field the user changes (a key, a paste, a cut, even where leaving it gives the same text back) and
// "Remove all loads" forget them; Exit then asks before the change is lost. Moving through the fields,
// selecting and copying change nothing: the project saved afterwards keeps every byte of its file (-0,
// 0.004, a span number 2.4 shown "2"), and Exit asks nothing. Q1's and Q2's values go back alike, saved
// unchanged or after "Remove all loads" in G. In English and Norwegian, and on a comma system. The dialog
// after each change goes to a PNG file in the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "analysis/recalculation.h"
#include "files/file_menu_fixture.h"
#include "files/record_loads.h"
#include "files/unsaved_changes.h"
#include "model/load_names.h"
#include "platform/qt/qt_form.h"
#include "platform/record_codec.h"
#include "support/comma_system.h"
#include "support/qt_test_windows.h"

namespace {
// kN/m: to the hundredth both are 2.00.
constexpr float load_row_1 = 2.004f;
constexpr float load_row_2 = 1.996f;

const Load_grid& uniform_g()
{
    return Load_grid_of(Load_case::g, Load_kind::uniform);
}

std::vector<uint8_t> bytes_of(const std::string& path)
{
    return Read_file_bytes(path).value_or(std::vector<uint8_t>{});
}

// 2.00 as the system writes it.
std::string two_shown()
{
    return Format_number(2.0f, "0.00");
}

class Opened_values_fixture : public File_menu_fixture {
protected:
    // Two spans of 5 m with two G uniform and two G point loads and the loads `more_loads` puts, saved by the
    // program; `change` then makes of the record what an older version or a hand made of it.
    std::string project_file_changed(const std::function<void(Project_record&)>& change,
                                     const std::function<void()>& more_loads = [] {})
    {
        Set_beam({5.0f, 5.0f}, "R", "R");
        Clear_load_lists();
        Put_load(Load_case::g, Load_kind::uniform, 1, {2.0f});
        Put_load(Load_case::g, Load_kind::uniform, 2, {2.0f});
        Put_load(Load_case::g, Load_kind::point, 1, {10.0f, 2.5f});
        Put_load(Load_case::g, Load_kind::point, 2, {10.0f, 1.5f});
        more_loads();
        const std::string path = project_file("opened values.zec3", "Opened values");
        std::optional<Project_record> record = Decode_project_record(bytes_of(path));
        EXPECT_TRUE(record.has_value());
        if (!record)
            return path;
        change(*record);
        const std::optional<std::vector<uint8_t>> bytes = Encode_project_record(*record);
        EXPECT_TRUE(bytes && Write_file_bytes_atomic(path, *bytes));
        return path;
    }

    // File > Open in the program started afresh: no message, one pass, nothing changed.
    void open(const std::string& path)
    {
        restart();
        Activate_by_user(*main().window());
        const int passes = recalculation_pass_count;
        answer_dialog(path);
        click("mnufileitem_1");
        ASSERT_EQ(file_name, path);
        EXPECT_TRUE(shown().empty()) << testing::PrintToString(shown_texts());
        EXPECT_EQ(recalculation_pass_count, passes + 1);
        EXPECT_FALSE(Project_changed());
        Recorded_message_log().shown.clear();
    }

    static Record_load_rows rows_in(const std::string& path, Load_kind kind)
    {
        const std::optional<Project_record> record = Decode_project_record(bytes_of(path));
        EXPECT_TRUE(record.has_value());
        return record ? Record_load_rows_of(*record, Load_case::g, kind) : Record_load_rows{};
    }

    // The window as the test left it, under the test's own name and `what`.
    static void grab(Qt_form& form, const std::string& what)
    {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test.test_suite_name()) + "-" + test.name() + "-" + what;
        for (char& ch : name)
            if (ch == '/')
                ch = '-';
        ASSERT_TRUE(form.window()->grab().save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-opened-values-" +
                                               QString::fromStdString(name) + ".png"));
    }
};

void two_loads_shown_alike(Project_record& record)
{
    Record_load_rows rows = Record_load_rows_of(record, Load_case::g, Load_kind::uniform);
    rows.value[1][0] = load_row_1;
    rows.value[2][0] = load_row_2;
    Put_record_load_rows(record, Load_case::g, Load_kind::uniform, rows);
}

// What the user does in the G dialog before OK, and the G uniform rows Save writes afterwards.
struct Grid_edit_case {
    const char* label;
    const char* annex;     // its language: "Euc" English, "Nor" Norwegian
    const char* question;  // Exit's, before the file's name
    std::function<void(Qt_form& g)> edit;
    std::vector<float> spans;
    std::vector<float> loads;  // kN/m
};
void PrintTo(const Grid_edit_case& c, std::ostream* os)
{
    *os << c.label;
}

QWidget& field(Qt_form& g, const std::string& name)
{
    QWidget* widget = g.widget(name);
    EXPECT_NE(widget, nullptr) << name;
    return *widget;
}
QWidget& span_field(Qt_form& g, int row)
{
    return field(g, uniform_g().span_field(row));
}
QWidget& q_field(Qt_form& g, int row)
{
    return field(g, uniform_g().value_field(0, row));
}

// The user clicks into the field, selects its text and presses the keys with Ctrl, one after the other.
void ctrl_keys(Qt_form& g, QWidget& control, std::initializer_list<Qt::Key> keys)
{
    Activate_by_user(*g.window());
    Click_through_window(control);
    for (Qt::Key key : keys)
        Key_into_window(*g.window(), key, Qt::ControlModifier);
}

void remove_all_loads(Qt_form& g)
{
    Activate_by_user(*g.window());
    Click_through_window(field(g, "cmd_e_last_clear"));
}

class OpenedValues : public Opened_values_fixture, public testing::WithParamInterface<Grid_edit_case> {
protected:
    void saves_what_the_rows_hold()
    {
        const Grid_edit_case& c = GetParam();
        start(c.annex);
        const std::string path = project_file_changed(two_loads_shown_alike);
        ASSERT_NO_FATAL_FAILURE(open(path));
        Qt_form& g = Screen_form(Load_dialog_of(Load_case::g).window_name);
        ASSERT_EQ(g.text(uniform_g().value_field(0, 0)), two_shown());
        ASSERT_EQ(g.text(uniform_g().value_field(0, 1)), two_shown());
        const int passes = recalculation_pass_count;

        in_g_dialog([&](Qt_form& dialog) {
            c.edit(dialog);
            grab(dialog, "edited");
        });
        EXPECT_FALSE(g.window_visible());
        EXPECT_EQ(recalculation_pass_count, passes + 1) << "OK's pass";
        EXPECT_TRUE(shown().empty()) << testing::PrintToString(shown_texts());

        // The file holds a load the grid no longer holds: Exit asks (and Cancel keeps the program).
        Recorded_message_log().next_answer = Msg_answer::cancel;
        click("mnuexit");
        EXPECT_EQ(shown_texts(), std::vector<std::string>{c.question + path + "?"});
        ASSERT_TRUE(Window_loaded(main_window_name));

        Recorded_message_log().shown.clear();
        click("mnufileitem_2");
        EXPECT_TRUE(shown().empty()) << testing::PrintToString(shown_texts());
        const Record_load_rows rows = rows_in(path, Load_kind::uniform);
        ASSERT_EQ(rows.count, static_cast<int>(c.loads.size()));
        for (int j = 1; j <= rows.rows; ++j) {
            EXPECT_EQ(rows.span[j], c.spans[j - 1]) << "load " << j;
            EXPECT_EQ(rows.value[j][0], c.loads[j - 1]) << "load " << j;
        }
        EXPECT_EQ(recalculation_pass_count, passes + 1);
    }
};

constexpr const char* english_question = "Save changes to ";
constexpr const char* norwegian_question = "Lagre endringer i ";

// The second row moves up into the first and takes its own 1.996 along.
Grid_edit_case first_row_emptied(const char* label, const char* annex, const char* question)
{
    return {label, annex, question, [](Qt_form& g) { Type_over(span_field(g, 0), ""); }, {2}, {load_row_2}};
}
Grid_edit_case typed_over(const char* label, const char* annex, const char* question)
{
    return {label, annex, question, [](Qt_form& g) { Type_over(q_field(g, 0), "2"); }, {1, 2}, {2.0f, load_row_2}};
}
Grid_edit_case remove_all_then_typed(const char* label, const char* annex, const char* question)
{
    return {label,
            annex,
            question,
            [](Qt_form& g) {
                remove_all_loads(g);
                Type_over(span_field(g, 0), "1");
                Type_over(q_field(g, 0), "2");
                Type_over(span_field(g, 1), "2");
                Type_over(q_field(g, 1), "2");
            },
            {1, 2},
            {2.0f, 2.0f}};
}

TEST_P(OpenedValues, SaveWritesWhatEachRowHolds)
{
    saves_what_the_rows_hold();
}

INSTANTIATE_TEST_SUITE_P(
    Edits, OpenedValues,
    testing::Values(
        first_row_emptied("first_row_emptied", "Euc", english_question),
        typed_over("typed_over", "Euc", english_question),
        // Leaving the field gives "2.00" back, the text Open wrote: the field was edited all the same.
        Grid_edit_case{"same_text_typed_again_nor", "Nor", norwegian_question,
                       [](Qt_form& g) { Type_over(q_field(g, 0), two_shown()); }, {1, 2}, {2.0f, load_row_2}},
        Grid_edit_case{"pasted", "Euc", english_question,
                       [](Qt_form& g) {
                           QGuiApplication::clipboard()->setText("2");
                           ctrl_keys(g, q_field(g, 1), {Qt::Key_A, Qt::Key_V});
                       },
                       {1, 2}, {load_row_1, 2.0f}},
        Grid_edit_case{"cut_and_pasted_back_nor", "Nor", norwegian_question,
                       [](Qt_form& g) { ctrl_keys(g, q_field(g, 1), {Qt::Key_A, Qt::Key_X, Qt::Key_V}); },
                       {1, 2}, {load_row_1, 2.0f}},
        remove_all_then_typed("remove_all_then_typed_nor", "Nor", norwegian_question),
        // The row typed moves up into the first by OK.
        Grid_edit_case{"remove_all_then_second_row_typed", "Euc", english_question,
                       [](Qt_form& g) {
                           remove_all_loads(g);
                           Type_over(span_field(g, 1), "2");
                           Type_over(q_field(g, 1), "2");
                       },
                       {2}, {2.0f}}),
    [](const testing::TestParamInfo<Grid_edit_case>& info) { return std::string(info.param.label); });

// The same on a system that writes numbers with a comma ("2,00").
class OpenedValuesOnCommaSystem : public On_comma_system<OpenedValues> {};

TEST_P(OpenedValuesOnCommaSystem, SaveWritesWhatEachRowHolds)
{
    saves_what_the_rows_hold();
}

INSTANTIATE_TEST_SUITE_P(
    Edits, OpenedValuesOnCommaSystem,
    testing::Values(first_row_emptied("first_row_emptied_nor", "Nor", norwegian_question),
                    typed_over("typed_over", "Euc", english_question),
                    remove_all_then_typed("remove_all_then_typed", "Euc", english_question)),
    [](const testing::TestParamInfo<Grid_edit_case>& info) { return std::string(info.param.label); });

// A file whose loads the grid shows rounded: G uniform 2.004 kN/m on span 1 and 1.996 kN/m on a span
// stored as 2.4 (shown "2"), G point loads of -0 and 0.004 kN (both "0.00"); every row one the readers take.
void loads_shown_rounded(Project_record& record)
{
    Record_load_rows uniform = Record_load_rows_of(record, Load_case::g, Load_kind::uniform);
    uniform.value[1][0] = load_row_1;
    uniform.span[2] = 2.4f;
    uniform.value[2][0] = load_row_2;
    Put_record_load_rows(record, Load_case::g, Load_kind::uniform, uniform);
    Record_load_rows point = Record_load_rows_of(record, Load_case::g, Load_kind::point);
    point.value[1][0] = -0.0f;
    point.value[2][0] = 0.004f;
    Put_record_load_rows(record, Load_case::g, Load_kind::point, point);
}

class WalkedThrough : public Opened_values_fixture, public testing::WithParamInterface<const char*> {
protected:
    // In the G dialog the user goes from field to field by Tab until OK has the focus, and in every field
    // moves the cursor by the arrows, Home and End, selects to the end and copies; then OK.
    void walk_through_g_fields(const std::string& what)
    {
        in_g_dialog([&](Qt_form& g) {
            std::set<std::string> visited;
            const std::string ok = Load_dialog_of(Load_case::g).ok_button;
            // From the first field on: a click is no edit either.
            Activate_by_user(*g.window());
            Click_through_window(span_field(g, 0));
            for (int step = 0; step < 200 && QApplication::focusWidget() != g.widget(ok); ++step) {
                if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
                    visited.insert(edit->objectName().toStdString());
                    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_Down, Qt::Key_End,
                                        Qt::Key_Home})
                        Key_into_window(*g.window(), key);
                    Key_into_window(*g.window(), Qt::Key_End, Qt::ShiftModifier);
                    Key_into_window(*g.window(), Qt::Key_C, Qt::ControlModifier);
                }
                Key_into_window(*g.window(), Qt::Key_Tab);
            }
            for (const Load_kind kind : {Load_kind::uniform, Load_kind::point}) {
                const Load_grid& grid = Load_grid_of(Load_case::g, kind);
                for (int row = 0; row < 2; ++row) {
                    EXPECT_TRUE(visited.count(grid.span_field(row))) << grid.span_field(row);
                    for (int column = 0; column < static_cast<int>(grid.value_columns.size()); ++column)
                        EXPECT_TRUE(visited.count(grid.value_field(column, row))) << grid.value_field(column, row);
                }
            }
            grab(g, what);
        });
    }

    void keeps_every_byte()
    {
        start(GetParam());
        const std::string path = project_file_changed(loads_shown_rounded);
        const std::vector<uint8_t> file = bytes_of(path);
        ASSERT_EQ(file.size(), project_record_length);
        ASSERT_NO_FATAL_FAILURE(open(path));
        Qt_form& g = Screen_form(Load_dialog_of(Load_case::g).window_name);
        const Load_grid& point = Load_grid_of(Load_case::g, Load_kind::point);
        ASSERT_EQ(g.text(uniform_g().span_field(1)), "2");
        ASSERT_EQ(g.text(point.value_field(0, 0)), Format_number(0.0f, "0.00"));
        ASSERT_EQ(g.text(point.value_field(0, 1)), Format_number(0.0f, "0.00"));
        int passes = recalculation_pass_count;

        walk_through_g_fields("walked");
        EXPECT_EQ(recalculation_pass_count, passes + 1) << "OK's pass";
        EXPECT_FALSE(Project_changed());
        click("mnufileitem_2");
        EXPECT_TRUE(shown().empty()) << testing::PrintToString(shown_texts());
        EXPECT_TRUE(bytes_of(path) == file) << "the file keeps every byte";

        // The file as it was opened again and walked through again: Exit ends the program without a question.
        ASSERT_TRUE(Write_file_bytes_atomic(path, file));
        ASSERT_NO_FATAL_FAILURE(open(path));
        passes = recalculation_pass_count;
        walk_through_g_fields("walked-again");
        Recorded_message_log().next_answer = Msg_answer::cancel;
        click("mnuexit");
        EXPECT_TRUE(shown().empty()) << testing::PrintToString(shown_texts());
        EXPECT_FALSE(Window_loaded(main_window_name));
        EXPECT_TRUE(bytes_of(path) == file) << "the file keeps every byte";
        EXPECT_EQ(recalculation_pass_count, passes + 1);
    }
};

TEST_P(WalkedThrough, SavedUnchangedKeepsEveryByteAndExitAsksNothing)
{
    keeps_every_byte();
}

INSTANTIATE_TEST_SUITE_P(Languages, WalkedThrough, testing::Values("Euc", "Nor"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

class WalkedThroughOnCommaSystem : public On_comma_system<WalkedThrough> {};

TEST_P(WalkedThroughOnCommaSystem, SavedUnchangedKeepsEveryByteAndExitAsksNothing)
{
    keeps_every_byte();
}

INSTANTIATE_TEST_SUITE_P(Languages, WalkedThroughOnCommaSystem, testing::Values("Nor"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// A file whose values the grids show rounded in every load case, each case's differing from the others' so
// that a value taken for another case's field shows as well: G's as above; Q1 uniform loads of 3.004 kN/m
// on span 1 and 2.996 kN/m on a span stored as 2.4 (shown "2"), Q1 point loads of 0.004 and -0 kN; Q2 (whose
// span numbers the file keeps whole) a uniform load of 1.004 kN/m and point loads of -0 and 0.004 kN.
void loads_of_every_case_shown_rounded(Project_record& record)
{
    loads_shown_rounded(record);
    const auto change = [&](Load_case load_case, Load_kind kind, const std::function<void(Record_load_rows&)>& edit) {
        Record_load_rows rows = Record_load_rows_of(record, load_case, kind);
        edit(rows);
        Put_record_load_rows(record, load_case, kind, rows);
    };
    change(Load_case::q1, Load_kind::uniform, [](Record_load_rows& rows) {
        rows.value[1][0] = 3.004f;
        rows.span[2] = 2.4f;
        rows.value[2][0] = 2.996f;
    });
    change(Load_case::q1, Load_kind::point, [](Record_load_rows& rows) {
        rows.value[1][0] = 0.004f;
        rows.value[2][0] = -0.0f;
    });
    change(Load_case::q2, Load_kind::uniform, [](Record_load_rows& rows) { rows.value[1][0] = 1.004f; });
    change(Load_case::q2, Load_kind::point, [](Record_load_rows& rows) {
        rows.value[1][0] = -0.0f;
        rows.value[2][0] = 0.004f;
    });
}

// Q1's and Q2's loads as the program's dialogs leave them, beside project_file_changed's G loads.
void put_q1_and_q2_loads()
{
    Put_load(Load_case::q1, Load_kind::uniform, 1, {3.0f});
    Put_load(Load_case::q1, Load_kind::uniform, 2, {3.0f});
    Put_load(Load_case::q1, Load_kind::point, 2, {5.0f, 2.5f});
    Put_load(Load_case::q1, Load_kind::point, 1, {5.0f, 2.0f});
    Put_load(Load_case::q2, Load_kind::uniform, 2, {1.0f});
    Put_load(Load_case::q2, Load_kind::point, 1, {5.0f, 2.0f});
    Put_load(Load_case::q2, Load_kind::point, 2, {5.0f, 1.5f});
}

class EveryLoadCase : public Opened_values_fixture, public testing::WithParamInterface<const char*> {
protected:
    // Saved unchanged, the file keeps every byte; after Remove all in G and new G rows, Save writes Q1's and
    // Q2's rows byte for byte as Open read them (only G's tables differ from the file).
    void keeps_the_other_cases_values()
    {
        start(GetParam());
        const std::string path = project_file_changed(loads_of_every_case_shown_rounded, put_q1_and_q2_loads);
        const std::vector<uint8_t> file = bytes_of(path);
        ASSERT_EQ(file.size(), project_record_length);
        ASSERT_NO_FATAL_FAILURE(open(path));
        const std::string zero = Format_number(0.0f, "0.00");
        for (const Load_case load_case : {Load_case::q1, Load_case::q2})
            for (const int row : {0, 1})
                ASSERT_EQ(Screen_form(Load_dialog_of(load_case).window_name)
                              .text(Load_grid_of(load_case, Load_kind::point).value_field(0, row)),
                          zero)
                    << case_name(load_case) << " point load " << row + 1;
        ASSERT_EQ(Screen_form(Load_dialog_of(Load_case::q1).window_name)
                      .text(Load_grid_of(Load_case::q1, Load_kind::uniform).span_field(1)),
                  "2");

        click("mnufileitem_2");
        EXPECT_TRUE(shown().empty()) << testing::PrintToString(shown_texts());
        EXPECT_TRUE(bytes_of(path) == file) << "the file saved unchanged keeps every byte";

        const int passes = recalculation_pass_count;
        in_g_dialog([&](Qt_form& g) {
            remove_all_loads(g);
            Type_over(span_field(g, 0), "1");
            Type_over(q_field(g, 0), "2");
            grab(g, "removed-and-typed");
        });
        EXPECT_EQ(recalculation_pass_count, passes + 1) << "OK's pass";
        click("mnufileitem_2");
        EXPECT_TRUE(shown().empty()) << testing::PrintToString(shown_texts());

        // The file as read, with the G tables Save wrote: every other byte stays.
        const std::optional<Project_record> saved = Decode_project_record(bytes_of(path));
        std::optional<Project_record> expected = Decode_project_record(file);
        ASSERT_TRUE(saved && expected);
        expected->load_g_uniform = saved->load_g_uniform;
        expected->n_load_g_uniform = saved->n_load_g_uniform;
        expected->load_g_trap = saved->load_g_trap;
        expected->n_load_g_trap = saved->n_load_g_trap;
        expected->load_g_point = saved->load_g_point;
        expected->n_load_g_point = saved->n_load_g_point;
        expected->load_g_moment = saved->load_g_moment;
        expected->n_load_g_moment = saved->n_load_g_moment;
        EXPECT_EQ(Record_load_rows_of(*saved, Load_case::g, Load_kind::uniform).rows, 1);
        EXPECT_EQ(Record_load_rows_of(*saved, Load_case::g, Load_kind::point).rows, 0);
        EXPECT_EQ(Differing_offsets(*expected, *saved), std::vector<size_t>{})
            << "bytes of Q1's or Q2's rows (or of anything else) changed";
    }
};

TEST_P(EveryLoadCase, KeepsTheValuesOfTheCasesNotEdited)
{
    keeps_the_other_cases_values();
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryLoadCase, testing::Values("Euc", "Nor"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

class EveryLoadCaseOnCommaSystem : public On_comma_system<EveryLoadCase> {};

TEST_P(EveryLoadCaseOnCommaSystem, KeepsTheValuesOfTheCasesNotEdited)
{
    keeps_the_other_cases_values();
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryLoadCaseOnCommaSystem, testing::Values("Nor"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
}
