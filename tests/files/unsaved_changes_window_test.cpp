// Nothing typed is lost by a command, on the real main window (offscreen): a value typed and not yet left
// is read before File > Save writes, a refused one stops the Save; Exit, the close box, Open and a recent
// file ask before they drop a project that changed since it was opened or saved, and only then, once; Exit
// and the close box end the program's event loop after Yes and No; nothing saves a project once the main
// window is gone.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <functional>

#include "files/file_menu_fixture.h"
#include "files/unsaved_changes.h"
#include "input/load_grids.h"
#include "model/saved_project.h"
#include "platform/qt/qt_messages.h"
#include "platform/qt/qt_window.h"
#include "platform/record_codec.h"
#include "support/qt_test_windows.h"

namespace {
// The byte offset of span_length(1), a single, in the project record (the record's offset table; the
// record test checks it against the file layout).
constexpr size_t span_length_1_offset = 129;

std::vector<uint8_t> bytes_of(const std::string& path)
{
    return Read_file_bytes(path).value_or(std::vector<uint8_t>{});
}

float single_at(const std::vector<uint8_t>& bytes, size_t offset)
{
    float value = 0;
    if (bytes.size() >= offset + sizeof value)
        std::memcpy(&value, bytes.data() + offset, sizeof value);  // little-endian, as the host
    return value;
}

class Unsaved_changes_fixture : public File_menu_fixture {
protected:
    void TearDown() override
    {
        Recorded_message_log().next_answer = Msg_answer::ok;
        File_menu_fixture::TearDown();
    }

    // The program started and its window taken into use, as a user's first click does.
    void start_in_use(const char* annex = "Euc")
    {
        start(annex);
        Activate_by_user(*main().window());
    }

    // The user clicks into the field, selects its text and types over it; the field keeps the focus.
    void type_into(const std::string& field, const std::string& text)
    {
        Activate_by_user(*main().window());
        Click_through_window(*main().widget(field));
        Key_into_window(*main().window(), Qt::Key_A, Qt::ControlModifier);
        Type_into_window(*main().window(), text);
    }
    void leave() { Key_into_window(*main().window(), Qt::Key_Tab); }

    bool program_open() const { return Window_loaded(main_window_name); }

    // The first uniform G load (2 kN/m at the start) typed over with 3 and taken with OK.
    void change_first_g_row()
    {
        in_g_dialog([](Qt_form& g) {
            const std::string q = Load_grid_of(Load_case::g, Load_kind::uniform).value_field(0, 0);
            Type_over(*g.widget(q), "3");
        });
    }
    // The questions asked since the last look (the question is the one Yes / No / Cancel box).
    static std::vector<std::string> questions()
    {
        std::vector<std::string> asked;
        for (const auto& entry : shown())
            if (entry.buttons == Msg_buttons::yes_no_cancel)
                asked.push_back(entry.text);
        return asked;
    }
};

using UnsavedChanges = Unsaved_changes_fixture;

// The questions among the boxes shown (the one Yes / No / Cancel box), and the texts of the others.
int questions_among(const Answered_message_boxes& boxes)
{
    return static_cast<int>(std::count(boxes.buttons.begin(), boxes.buttons.end(), Msg_buttons::yes_no_cancel));
}
std::vector<std::string> others_among(const Answered_message_boxes& boxes)
{
    std::vector<std::string> others;
    for (size_t i = 0; i < boxes.texts.size(); ++i)
        if (boxes.buttons[i] != Msg_buttons::yes_no_cancel)
            others.push_back(boxes.texts[i]);
    return others;
}

// How the user ends the program, and the key that answers the question.
struct Ending_case {
    const char* label;
    const char* annex;  // the program's language follows it
    const char* keys;   // File > Exit by keys: Alt with the File menu's letter, then Exit's; nullptr: the close box
    bool alt_held;      // Alt held down through both letters, else let go before Exit's
    bool changed;       // the project name typed over since the file was opened
    Qt::Key answer;
    int questions;
    bool ends;        // the event loop quits and the main window is gone
    bool written;     // the file holds what Save writes
};
void PrintTo(const Ending_case& c, std::ostream* os)
{
    *os << c.label;
}
class EndingTheProgram : public Unsaved_changes_fixture, public testing::WithParamInterface<Ending_case> {};
}

// The program's own event loop runs, and the user's keys come from it: the question is asked once, Yes
// writes the record a Save of the same project writes (byte for byte), No writes nothing, and both end the
// loop with the main window gone; Cancel keeps the window on screen with the project, and the loop runs on
// until the test ends it. A project opened and left unchanged ends without a question and keeps its file.
TEST_P(EndingTheProgram, AsksOnceThenEndsOrStays)
{
    const Ending_case& c = GetParam();
    start_in_use(c.annex);
    const std::string path = project_file("ending.zec3", "Ending");
    restart();
    Activate_by_user(*main().window());
    answer_dialog(path);
    click("mnufileitem_1");
    ASSERT_EQ(file_name, path);
    const std::vector<uint8_t> opened = bytes_of(path);
    if (c.changed) {
        type_into("txtprosjekt", "Bridge");
        leave();
    }
    // What Save writes of the project as it now stands, to a file of its own; the project stays remembered
    // as opened.
    const std::string saved_by_save = path_of("saved.zec3");
    const std::vector<uint8_t> remembered = saved_project_record;
    ASSERT_TRUE(Save_project_file(saved_by_save));
    saved_project_record = remembered;
    Activate_by_user(*main().window());
    const int passes = recalculation_pass_count;

    Answered_message_boxes answers(c.answer);
    bool shown_after = false;
    std::string name_after;
    QTimer::singleShot(0, qApp, [&] {
        if (!c.keys) {
            main().window()->close();
        } else if (c.alt_held) {
            Keys_with_alt_held(*main().window(), c.keys);
        } else {
            Keys_with_alt_held(*main().window(), std::string(1, c.keys[0]));
            QWidget* menu = QApplication::activePopupWidget();
            if (!menu) {
                ADD_FAILURE() << "Alt and " << c.keys[0] << " opened no menu";
                return;
            }
            Type_into_window(*menu, std::string(1, c.keys[1]));
        }
        // The program went on: the user sees the window, and the test ends the loop.
        if (Window_loaded(main_window_name)) {
            shown_after = main().window()->isVisible();
            name_after = main().text("txtprosjekt");
            QCoreApplication::exit(2);
        }
    });
    // Ends with the test: firing during a later test, its exit would end every event loop that test runs.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    guard.start(10000);
    const int loop_ended_with = QApplication::exec();

    EXPECT_EQ(questions_among(answers), c.questions);
    EXPECT_EQ(others_among(answers), std::vector<std::string>{});
    EXPECT_EQ(loop_ended_with, c.ends ? 0 : 2);
    EXPECT_EQ(Window_loaded(main_window_name), !c.ends);
    EXPECT_EQ(bytes_of(path), c.written ? bytes_of(saved_by_save) : opened);
    if (c.written) {
        EXPECT_NE(bytes_of(path), opened) << "the typed name reached the file";
    }
    if (!c.ends) {
        EXPECT_TRUE(shown_after);
        EXPECT_EQ(name_after, "Bridge");
    }
    EXPECT_EQ(recalculation_pass_count, passes);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, EndingTheProgram,
    testing::Values(Ending_case{"exit_yes", "Euc", "fx", false, true, Qt::Key_Y, 1, true, true},
                    Ending_case{"exit_no", "Euc", "fx", false, true, Qt::Key_N, 1, true, false},
                    Ending_case{"exit_cancel", "Euc", "fx", false, true, Qt::Key_Escape, 1, false, false},
                    Ending_case{"exit_unchanged", "Euc", "fx", false, false, Qt::Key_Y, 0, true, false},
                    // As on every desktop, the item's letter chooses it with Alt still held.
                    Ending_case{"exit_alt_held_yes", "Euc", "fx", true, true, Qt::Key_Y, 1, true, true},
                    Ending_case{"exit_alt_held_unchanged", "Euc", "fx", true, false, Qt::Key_Y, 0, true, false},
                    // Norwegian: Avslutt; Enter answers Ja, the box's default.
                    Ending_case{"avslutt_alt_held_ja", "Nor", "fa", true, true, Qt::Key_Return, 1, true, true},
                    Ending_case{"avslutt_alt_held_unchanged", "Nor", "fa", true, false, Qt::Key_Return, 0, true, false},
                    Ending_case{"avslutt_cancel", "Nor", "fa", false, true, Qt::Key_Escape, 1, false, false},
                    Ending_case{"close_box_yes", "Euc", nullptr, false, true, Qt::Key_Y, 1, true, true},
                    Ending_case{"close_box_no", "Euc", nullptr, false, true, Qt::Key_N, 1, true, false},
                    Ending_case{"close_box_cancel", "Euc", nullptr, false, true, Qt::Key_Escape, 1, false, false},
                    Ending_case{"close_box_unchanged", "Euc", nullptr, false, false, Qt::Key_Y, 0, true, false}),
    [](const testing::TestParamInfo<Ending_case>& info) { return std::string(info.param.label); });

// Once the main window is unloaded the program is ending: a Save then refuses with the writer's message and
// writes nothing, and nothing asks about changes; no fresh main window (its boxes holding their design
// texts) is loaded to save from.
TEST_F(UnsavedChanges, ASaveWithTheMainWindowUnloadedWritesNothing)
{
    start_in_use();
    type_into("txtprosjekt", "Bridge");
    leave();
    const std::string path = path_of("after.zec3");
    Unload_window(main_window_name);
    Recorded_message_log().shown.clear();

    EXPECT_FALSE(Save_project_file(path));
    EXPECT_FALSE(Project_changed());
    EXPECT_TRUE(Ask_to_save_changes([] {
        ADD_FAILURE() << "nothing to save";
        return true;
    }));

    EXPECT_FALSE(Window_loaded(main_window_name));
    EXPECT_FALSE(Read_file_bytes(path).has_value());
    EXPECT_EQ(shown_texts(), std::vector<std::string>{"Error occurred trying to Use Save_bjelk  , please retry."});
}

// Span length 1 shows 5 after start-up; 6 typed and never left is what File > Save writes: the menu leaves
// the box first, and the focus stays in it.
TEST_F(UnsavedChanges, SaveWritesTheLengthTypedButNotLeft)
{
    start_in_use();
    const std::string path = project_file("typed.zec3", "typed");
    file_name = path;
    ASSERT_FLOAT_EQ(single_at(bytes_of(path), span_length_1_offset), 5.0f);
    const int passes = recalculation_pass_count;

    type_into("Txtfelt_0", "6");
    click("mnufileitem_2");

    EXPECT_FLOAT_EQ(single_at(bytes_of(path), span_length_1_offset), 6.0f);
    EXPECT_FLOAT_EQ(span_length[1], 6.0f);
    EXPECT_EQ(recalculation_pass_count, passes + 1) << "the box read once, with its one pass";
    EXPECT_EQ(main().focused_control(), "Txtfelt_0");
    EXPECT_EQ(shown_texts(), std::vector<std::string>{});
    EXPECT_TRUE(dialogs_shown().empty());
}

// "abc" in span length 1, then File > Save: the box's message once, no dialog (not even Save As for a
// project never saved), and the file as it was.
TEST_F(UnsavedChanges, SaveStopsAtATextThatIsNoNumber)
{
    start_in_use();
    const std::string path = project_file("kept.zec3", "kept");
    file_name = path;
    const std::vector<uint8_t> before = bytes_of(path);

    type_into("Txtfelt_0", "abc");
    click("mnufileitem_2");

    EXPECT_EQ(shown_texts(), std::vector<std::string>{"Input string mismatch "});
    EXPECT_TRUE(dialogs_shown().empty());
    EXPECT_EQ(bytes_of(path), before);
    EXPECT_FLOAT_EQ(span_length[1], 5.0f);
    EXPECT_EQ(main().focused_control(), "Txtfelt_0");

    // Never saved: neither does Save As open.
    file_name = "New file";
    Recorded_message_log().shown.clear();
    click("mnufileitem_2");
    EXPECT_TRUE(dialogs_shown().empty());
}

// Right after start-up, and right after an Open, Exit asks nothing and ends the program.
TEST_F(UnsavedChanges, ExitAsksNothingAfterStartUpOrOpen)
{
    start_in_use();
    click("mnuexit");
    EXPECT_EQ(questions(), std::vector<std::string>{});
    EXPECT_FALSE(program_open());

    start_in_use();
    const std::string path = project_file("opened.zec3", "opened");
    restart();
    Activate_by_user(*main().window());
    answer_dialog(path);
    click("mnufileitem_1");
    ASSERT_EQ(file_name, path);
    click("mnuexit");
    EXPECT_EQ(questions(), std::vector<std::string>{});
    EXPECT_FALSE(program_open());
}

// Each edit that the file would keep makes Exit ask, in the program's language, naming the file.
struct Edit_case {
    const char* label;
    std::function<void(Unsaved_changes_fixture&)> edit;
    const char* question;
};
void PrintTo(const Edit_case& c, std::ostream* os)
{
    *os << c.label;
}
class UnsavedChangesEdit : public Unsaved_changes_fixture, public testing::WithParamInterface<Edit_case> {
public:
    using Unsaved_changes_fixture::leave;
    using Unsaved_changes_fixture::type_into;
    void click_control(const char* name)
    {
        Activate_by_user(*main().window());
        Click_through_window(*main().widget(name));
    }
    using Unsaved_changes_fixture::change_first_g_row;
    using Unsaved_changes_fixture::main;
};

TEST_P(UnsavedChangesEdit, MakesExitAsk)
{
    start_in_use();
    GetParam().edit(*this);
    Recorded_message_log().shown.clear();
    Recorded_message_log().next_answer = Msg_answer::cancel;

    click("mnuexit");

    EXPECT_EQ(questions(), std::vector<std::string>{GetParam().question});
    EXPECT_TRUE(program_open());
}

INSTANTIATE_TEST_SUITE_P(
    Edits, UnsavedChangesEdit,
    testing::Values(
        Edit_case{"span_length",
                  [](Unsaved_changes_fixture& f) {
                      static_cast<UnsavedChangesEdit&>(f).type_into("Txtfelt_0", "7");
                      static_cast<UnsavedChangesEdit&>(f).leave();
                  },
                  "Save changes to New File?"},
        Edit_case{"span_length_typed_not_left",
                  [](Unsaved_changes_fixture& f) { static_cast<UnsavedChangesEdit&>(f).type_into("Txtfelt_0", "7"); },
                  "Save changes to New File?"},
        Edit_case{"project_name",
                  [](Unsaved_changes_fixture& f) {
                      static_cast<UnsavedChangesEdit&>(f).type_into("txtprosjekt", "Bridge");
                      static_cast<UnsavedChangesEdit&>(f).leave();
                  },
                  "Save changes to New File?"},
        Edit_case{"span_count",
                  [](Unsaved_changes_fixture& f) { static_cast<UnsavedChangesEdit&>(f).click_control("Optfelt_2"); },
                  "Save changes to New File?"},
        Edit_case{"self_weight",
                  [](Unsaved_changes_fixture& f) {
                      static_cast<UnsavedChangesEdit&>(f).click_control("Check_profilvekt");
                  },
                  "Save changes to New File?"},
        Edit_case{"load_row",
                  [](Unsaved_changes_fixture& f) { static_cast<UnsavedChangesEdit&>(f).change_first_g_row(); },
                  "Save changes to New File?"},
        Edit_case{"design_situation",
                  [](Unsaved_changes_fixture& f) { static_cast<UnsavedChangesEdit&>(f).click_control("Opt_610b"); },
                  "Save changes to New File?"},
        Edit_case{"language",
                  [](Unsaved_changes_fixture& f) {
                      QTest::mouseClick(static_cast<UnsavedChangesEdit&>(f).main().widget("Cmd_nor"), Qt::LeftButton);
                      ASSERT_EQ(language_code, "Nor");
                  },
                  "Lagre endringer i New File?"}),
    [](const testing::TestParamInfo<Edit_case>& info) { return std::string(info.param.label); });

// What the file would not keep does not count: a refused length typed over with the length it had, an
// option ticked and unticked again (two passes), and the G load dialog opened and closed with OK.
TEST_F(UnsavedChanges, NoChangeThatTheFileWouldKeepAsksNothing)
{
    start_in_use();
    type_into("Txtfelt_0", "0");
    leave();
    ASSERT_EQ(main().text("Txtfelt_0"), "0.000");
    type_into("Txtfelt_0", "5");
    leave();
    for (int click = 0; click < 2; ++click) {
        Activate_by_user(*main().window());
        Click_through_window(*main().widget("Check_profilvekt"));
    }
    in_g_dialog([](Qt_form&) {});
    Recorded_message_log().shown.clear();

    EXPECT_FALSE(Project_changed());
    click("mnuexit");
    EXPECT_EQ(questions(), std::vector<std::string>{});
    EXPECT_FALSE(program_open());
}

// Cancel: the program stays, with the project as it was and no file written. No: the program ends and
// writes nothing. Yes: the file is written, then the program ends.
TEST_F(UnsavedChanges, CancelNoAndYesAtExit)
{
    start_in_use();
    const std::string path = project_file("answers.zec3", "answers");
    file_name = path;
    const std::vector<uint8_t> saved = bytes_of(path);
    type_into("Txtfelt_0", "7");
    leave();
    const Project_record edited = Saved_record();

    Recorded_message_log().next_answer = Msg_answer::cancel;
    click("mnuexit");
    EXPECT_EQ(questions(), std::vector<std::string>{"Save changes to " + path + "?"});
    EXPECT_TRUE(program_open());
    EXPECT_TRUE(Differing_offsets(edited, Saved_record()).empty());
    EXPECT_EQ(bytes_of(path), saved);

    Recorded_message_log().next_answer = Msg_answer::no;
    click("mnuexit");
    EXPECT_FALSE(program_open());
    EXPECT_EQ(bytes_of(path), saved);

    start_in_use();
    file_name = path;
    Remember_project_as_saved();
    type_into("Txtfelt_0", "7");
    leave();
    Recorded_message_log().next_answer = Msg_answer::yes;
    click("mnuexit");
    EXPECT_FALSE(program_open());
    EXPECT_FLOAT_EQ(single_at(bytes_of(path), span_length_1_offset), 7.0f);
}

// The close box asks as Exit does, and leaves the field being edited first.
TEST_F(UnsavedChanges, CloseBoxAsksAndCancelKeepsTheProgram)
{
    start_in_use();
    type_into("Txtfelt_0", "7");
    Recorded_message_log().next_answer = Msg_answer::cancel;

    main().window()->close();

    EXPECT_FLOAT_EQ(span_length[1], 7.0f);
    EXPECT_EQ(questions(), std::vector<std::string>{"Save changes to New File?"});
    EXPECT_TRUE(program_open());
    EXPECT_TRUE(main().window()->isVisible());

    Recorded_message_log().next_answer = Msg_answer::no;
    main().window()->close();
    EXPECT_FALSE(program_open());
}

// A project never saved: Yes goes to the Save As dialog; cancelled there, the program stays open.
TEST_F(UnsavedChanges, NeverSavedYesGoesToSaveAs)
{
    start_in_use();
    type_into("Txtfelt_0", "7");
    leave();
    Recorded_message_log().next_answer = Msg_answer::yes;
    answer_dialog(std::nullopt);

    click("mnuexit");

    ASSERT_EQ(dialogs_shown().size(), 1u);
    EXPECT_EQ(dialogs_shown()[0].title, "Save As");
    EXPECT_TRUE(program_open());

    const std::string path = path_of("chosen.zec3");
    answer_dialog(path);
    click("mnuexit");
    EXPECT_FALSE(program_open());
    EXPECT_FLOAT_EQ(single_at(bytes_of(path), span_length_1_offset), 7.0f);
}

// Open asks before its file dialog, and Cancel there opens no dialog; a recent file asks before it is read.
TEST_F(UnsavedChanges, OpenAndARecentFileAskFirst)
{
    start_in_use();
    const std::string path = project_file("other.zec3", "other");
    store_recent({path});
    Load_recent_files_menu();
    type_into("Txtfelt_0", "7");
    leave();
    Recorded_message_log().shown.clear();
    Recorded_message_log().next_answer = Msg_answer::cancel;

    click("mnufileitem_1");
    EXPECT_EQ(questions(), std::vector<std::string>{"Save changes to New File?"});
    EXPECT_TRUE(dialogs_shown().empty());

    Recorded_message_log().shown.clear();
    click("mnurecentfile_1");
    EXPECT_EQ(questions(), std::vector<std::string>{"Save changes to New File?"});
    EXPECT_FLOAT_EQ(span_length[1], 7.0f);
    EXPECT_NE(file_name, path);

    Recorded_message_log().next_answer = Msg_answer::no;
    click("mnurecentfile_1");
    EXPECT_EQ(file_name, path);
    EXPECT_FLOAT_EQ(span_length[1], 5.0f);
}

// The question's buttons on screen speak the program's language: Ja / Nei / Avbryt under Norwegian, and
// Avbryt answers Cancel.
TEST(UnsavedChangesQuestionBox, NorwegianButtonsOnScreen)
{
    model_reset();
    language_code = "Nor";
    Qt_messages screen;
    std::vector<std::string> captions;
    QTimer::singleShot(0, qApp, [&] {
        QMessageBox* box = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            return box != nullptr;
        }));
        if (!box)
            return;
        for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            captions.push_back(box->button(b) ? box->button(b)->text().toStdString() : "");
        box->button(QMessageBox::Cancel)->click();
    });

    const Msg_answer answer =
        screen.show("Lagre endringer i New File?", "", Msg_icon::question, Msg_buttons::yes_no_cancel);

    EXPECT_EQ(answer, Msg_answer::cancel);
    EXPECT_EQ(captions, (std::vector<std::string>{"Ja", "Nei", "Avbryt"}));
    model_reset();
}
