// Open, Save and Save As through the real File menu (offscreen): the dialogs' requests, cancel, a missing
// file, the already-open test, saving a new project, the atomic save and its failures, damaged files
// refused with the model kept, a load row beyond the spans shown in its whole load dialog, a project name
// longer than the file keeps, and a project saved and opened again in a fresh program (also on a comma
// system). The main window after opening goes to a PNG file in the build folder.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <random>

#include <QClipboard>
#include <QGuiApplication>

#include "analysis/recalculation.h"
#include "checks/detailed_results_controls.h"
#include "diagrams/results_grid_window.h"
#include "files/file_menu_fixture.h"
#include "files/unsaved_changes.h"
#include "input/load_dialog_window.h"
#include "platform/qt/qt_window.h"
#include "platform/record_codec.h"
#include "support/comma_system.h"
#include "support/drawn_colours.h"
#include "support/picture_sheet.h"
#include "support/qt_test_windows.h"

namespace {
namespace fs = std::filesystem;

using FileMenu = File_menu_fixture;

std::vector<uint8_t> bytes_of(const std::string& path)
{
    return Read_file_bytes(path).value_or(std::vector<uint8_t>{});
}

// Cancel in either dialog: its message in the program's language, and nothing changes.
struct Cancel_case {
    const char* label;
    const char* annex;
    const char* item;
    const char* dialog_title;
    const char* text;
    const char* title;
};
void PrintTo(const Cancel_case& c, std::ostream* os)
{
    *os << c.label;
}
class FileMenuCancel : public File_menu_fixture, public testing::WithParamInterface<Cancel_case> {};

TEST_P(FileMenuCancel, ReportsTheCancelAndChangesNothing)
{
    const Cancel_case& c = GetParam();
    start(c.annex);
    const Project_record before = Saved_record();
    const std::string folder_before = last_folder;
    const std::string name_before = file_name;
    const std::string caption_before = main().caption();
    answer_dialog(std::nullopt);

    click(c.item);

    ASSERT_EQ(dialogs_shown().size(), 1u);
    EXPECT_EQ(dialogs_shown()[0].title, c.dialog_title);
    EXPECT_EQ(dialogs_shown()[0].filter, "*.zec3");
    EXPECT_EQ(dialogs_shown()[0].filter_name, "Zolm EC3 project");
    EXPECT_EQ(dialogs_shown()[0].initial_name, "*.zec3");
    EXPECT_EQ(dialogs_shown()[0].default_suffix, "zec3");
    EXPECT_EQ(dialogs_shown()[0].initial_folder, folder_before);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, c.text);
    EXPECT_EQ(shown()[0].title, c.title);
    EXPECT_EQ(shown()[0].icon, Msg_icon::information);
    EXPECT_EQ(file_name, name_before);
    EXPECT_EQ(last_folder, folder_before);
    EXPECT_EQ(main().caption(), caption_before);
    EXPECT_TRUE(Differing_offsets(before, Saved_record()).empty());
    EXPECT_TRUE(stored_recent().empty());
    EXPECT_FALSE(busy);
}

INSTANTIATE_TEST_SUITE_P(
    BothDialogsBothLanguages, FileMenuCancel,
    testing::Values(Cancel_case{"OpenEnglish", "Euc", "mnufileitem_1", "Open", "Cancel were pressed   ", "Open file"},
                    Cancel_case{"OpenNorwegian", "Nor", "mnufileitem_1", "Open", "Avbryt ble trykket", " Åpne fil"},
                    Cancel_case{"SaveAsEnglish", "Euc", "mnufileitem_3", "Save As", "Cancel were pressed",
                                "Save As file"},
                    Cancel_case{"SaveAsNorwegian", "Nor", "mnufileitem_3", "Save As", "Avbryt ble trykket",
                                "Lagre som fil"},
                    // Save of a project never saved is Save As, its dialog and its cancel.
                    Cancel_case{"SaveOfNewProject", "Euc", "mnufileitem_2", "Save As", "Cancel were pressed",
                                "Save As file"}),
    [](const testing::TestParamInfo<Cancel_case>& info) { return std::string(info.param.label); });

TEST_F(FileMenu, OpenOfAMissingFileNamesItAndKeepsTheProjectButFollowsItsFolder)
{
    start();
    const Project_record before = Saved_record();
    const std::string caption_before = main().caption();
    const std::string missing = path_of("nowhere.zec3");
    answer_dialog(missing);

    click("mnufileitem_1");

    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "Cannot find file : -" + missing);
    EXPECT_EQ(shown()[0].title, "Open file");
    EXPECT_EQ(shown()[0].icon, Msg_icon::warning);
    EXPECT_EQ(main().caption(), caption_before);
    EXPECT_EQ(file_name, "New File");
    EXPECT_EQ(last_folder, folder.path());
    EXPECT_TRUE(Differing_offsets(before, Saved_record()).empty());
    EXPECT_FALSE(fs::exists(missing)) << "no file made";
    EXPECT_TRUE(stored_recent().empty()) << "a missing file is not listed";
}

TEST_F(FileMenu, NameWithoutExtensionGetsTheDefaultOne)
{
    start();
    answer_dialog(path_of("girder"));

    click("mnufileitem_3");

    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(file_name, path_of("girder.zec3"));
    EXPECT_EQ(bytes_of(path_of("girder.zec3")).size(), project_record_length);
    EXPECT_FALSE(fs::exists(path_of("girder")));
    EXPECT_TRUE(dialogs_shown().at(0).ask_before_replacing) << "Save As asks before replacing a file";
}

// Right after Save As the caption is the file commands' "  :  " form, so Open of that file is refused as
// open; the next pass writes the title routine's "   : " form, and the same Open reads the file again.
TEST_F(FileMenu, OpenRightAfterSaveAsIsRefusedAsOpenAndReadsAfterAPass)
{
    start();
    const std::string path = path_of("beam.zec3");
    answer_dialog(path);
    click("mnufileitem_3");
    ASSERT_TRUE(shown().empty());
    ASSERT_EQ(main().caption(), file_command_caption(path));
    ASSERT_EQ(stored_recent(), std::vector<std::string>{path});
    EXPECT_EQ(main().text("mnurecentfile_1"), "&1. " + path);
    EXPECT_TRUE(main().visible("mnurecentfile_1"));
    int passes = recalculation_pass_count;

    answer_dialog(path);
    click("mnufileitem_1");
    EXPECT_EQ(shown_texts(), std::vector<std::string>{" File is allready open"});
    EXPECT_EQ(shown().at(0).title, "");
    EXPECT_EQ(shown().at(0).icon, Msg_icon::none);
    EXPECT_EQ(recalculation_pass_count, passes) << "nothing read";

    Recorded_message_log().shown.clear();
    Recalculate_all();
    ASSERT_EQ(main().caption(), caption_title + "   : " + path);
    passes = recalculation_pass_count;
    answer_dialog(path);
    click("mnufileitem_1");
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(recalculation_pass_count, passes + 1) << "read and recalculated";
    EXPECT_EQ(file_name, path);
    EXPECT_FALSE(busy);
}

TEST_F(FileMenu, AlreadyOpenUnderNorwegian)
{
    start("Nor");
    const std::string path = path_of("bjelke.zec3");
    answer_dialog(path);
    click("mnufileitem_3");
    answer_dialog(path);

    click("mnufileitem_1");

    EXPECT_EQ(shown_texts(), std::vector<std::string>{" Filen er  åpen"});
}

// Save of a project never saved goes on as Save As, whichever new-file text it has: "New File" made under
// English stays after a switch to Norwegian.
struct New_file_case {
    const char* label;
    const char* annex;
    const char* new_file_text;
};
void PrintTo(const New_file_case& c, std::ostream* os)
{
    *os << c.label;
}
class SaveOfNewProject : public File_menu_fixture, public testing::WithParamInterface<New_file_case> {};

TEST_P(SaveOfNewProject, RunsSaveAs)
{
    start(GetParam().annex);
    file_name = GetParam().new_file_text;
    const std::string path = path_of("first.zec3");
    answer_dialog(path);

    click("mnufileitem_2");

    ASSERT_EQ(dialogs_shown().size(), 1u);
    EXPECT_EQ(dialogs_shown()[0].kind, File_dialog_kind::save);
    EXPECT_EQ(dialogs_shown()[0].title, "Save As");
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(file_name, path);
    EXPECT_EQ(main().caption(), file_command_caption(path));
    EXPECT_EQ(bytes_of(path).size(), project_record_length);
    EXPECT_EQ(stored_recent(), std::vector<std::string>{path});
    EXPECT_EQ(last_folder, folder.path());
}

INSTANTIATE_TEST_SUITE_P(BothNewFileTexts, SaveOfNewProject,
                         testing::Values(New_file_case{"EnglishNewFile", "Euc", "New File"},
                                         New_file_case{"NorwegianNewFile", "Nor", "New file"},
                                         New_file_case{"EnglishTextUnderNorwegian", "Nor", "New File"}),
                         [](const testing::TestParamInfo<New_file_case>& info) { return std::string(info.param.label); });

TEST_F(FileMenu, SaveOfAnOpenedProjectWritesWithoutADialogAndTouchesNothingElse)
{
    start();
    const std::string path = project_file("opened.zec3", "Before");
    answer_dialog(path);
    click("mnufileitem_1");
    ASSERT_EQ(file_name, path);
    const std::string caption = main().caption();
    const std::string folder_before = last_folder;
    const std::vector<std::string> recent = stored_recent();
    main().set_text("txtprosjekt", "After");

    click("mnufileitem_2");

    EXPECT_EQ(dialogs_shown().size(), 1u) << "only Open's";
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(main().caption(), caption);
    EXPECT_EQ(last_folder, folder_before);
    EXPECT_EQ(stored_recent(), recent);
    const auto saved = Decode_project_record(bytes_of(path));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->project_name.substr(0, 6), "After ");
}

// A save replaces the file whole (5059 bytes, also over a longer file) or not at all.
TEST_F(FileMenu, SaveOverALongerFileLeavesExactlyOneRecord)
{
    start();
    const std::string path = path_of("long.zec3");
    folder.write_bytes("long.zec3", std::vector<uint8_t>(6000, 0xAB));
    file_name = path;

    click("mnufileitem_2");

    EXPECT_TRUE(shown().empty());
    const std::vector<uint8_t> bytes = bytes_of(path);
    ASSERT_EQ(bytes.size(), project_record_length);
    EXPECT_EQ(bytes[5058], 0) << "the padding after the fields";
}

TEST_F(FileMenu, SaveOfARecordTooLongReportsAndKeepsTheOldFile)
{
    start();
    const std::string path = project_file("kept.zec3", "Kept");
    const std::vector<uint8_t> old_bytes = bytes_of(path);
    file_name = path;
    // Both support codes "R" and 31 characters of a span mark: 33 > 30 characters of variable texts.
    span_cantilever_mark[1] = std::string(31, 'x');

    click("mnufileitem_2");

    EXPECT_EQ(shown_texts(), std::vector<std::string>{"Error encountered while trying to Savefile rutine."});
    EXPECT_EQ(bytes_of(path), old_bytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1)
        << "no temporary file left";
}

// The folder of an opened project replaced by a regular file of its name: the path's parent is no folder,
// so no user (root included) can write there.
TEST_F(FileMenu, SaveIntoAFolderThatBecameAFileReports)
{
    start();
    fs::create_directory(path_of("sub"));
    const std::string path = path_of("sub/p.zec3");
    project_file("sub/p.zec3", "Sub");
    answer_dialog(path);
    click("mnufileitem_1");
    ASSERT_EQ(file_name, path);
    fs::remove_all(path_of("sub"));
    folder.write_text("sub", "not a folder");

    click("mnufileitem_2");

    EXPECT_EQ(shown_texts(), std::vector<std::string>{"Error encountered while trying to Savefile rutine."});
    EXPECT_EQ(file_name, path);
}

TEST_F(FileMenu, FailedSaveAsKeepsFileNameCaptionAndRecentList)
{
    start();
    const std::string earlier = path_of("earlier.zec3");
    answer_dialog(earlier);
    click("mnufileitem_3");
    ASSERT_EQ(file_name, earlier);
    const std::string caption = main().caption();
    folder.write_text("plain", "a file, not a folder");
    answer_dialog(path_of("plain/new.zec3"));

    click("mnufileitem_3");

    EXPECT_EQ(shown_texts(), std::vector<std::string>{"Error encountered while trying to saveasfile rutine"});
    EXPECT_EQ(file_name, earlier);
    EXPECT_EQ(main().caption(), caption);
    EXPECT_EQ(stored_recent(), std::vector<std::string>{earlier});
    EXPECT_EQ(main().text("mnurecentfile_1"), "&1. " + earlier);
}

// A value the record cannot hold stops its writer. The user gets one message box, the writer's own (Save
// As's steel writer has none, so its command speaks for it), the file on disk stays byte for byte, no
// temporary file is left beside it, and nothing names the unwritten file as the current one.
struct Writer_failure_case {
    const char* label;
    const char* item;  // Save or Save As, both onto an existing project file
    Project_part part;
    const char* text;
    Msg_icon icon;
};
void PrintTo(const Writer_failure_case& c, std::ostream* os)
{
    *os << c.label;
}
class WriterFailure : public File_menu_fixture, public testing::WithParamInterface<Writer_failure_case> {};

TEST_P(WriterFailure, ShowsOnlyTheWritersMessageAndKeepsTheFile)
{
    const Writer_failure_case& c = GetParam();
    start();
    const std::string current = path_of("current.zec3");
    answer_dialog(current);
    click("mnufileitem_3");
    ASSERT_EQ(file_name, current);
    const std::string other = project_file("other.zec3", "Other");
    const std::string target = std::string(c.item) == "mnufileitem_2" ? current : other;
    const std::vector<uint8_t> old_bytes = bytes_of(target);
    ASSERT_EQ(old_bytes.size(), project_record_length);
    const std::string caption = main().caption();
    Recorded_message_log().shown.clear();
    if (c.part == Project_part::model)
        span_length[2] = std::numeric_limits<float>::infinity();
    else
        steel_e_input = 1e39;  // beyond the largest single, 3.4e38
    const size_t dialogs_before = dialogs_shown().size();
    const bool save_as = target == other;
    if (save_as)
        answer_dialog(other);

    click(c.item);

    EXPECT_EQ(dialogs_shown().size(), dialogs_before + (save_as ? 1 : 0));

    ASSERT_EQ(shown_texts(), std::vector<std::string>{c.text});
    EXPECT_EQ(shown()[0].icon, c.icon);
    EXPECT_EQ(shown()[0].title, "");
    EXPECT_EQ(bytes_of(target), old_bytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2)
        << "the two project files and no temporary one";
    EXPECT_EQ(file_name, current);
    EXPECT_EQ(main().caption(), caption);
    EXPECT_EQ(stored_recent(), std::vector<std::string>{current});
    EXPECT_FALSE(busy);
}

INSTANTIATE_TEST_SUITE_P(
    InfiniteLengthOrTooLargeE, WriterFailure,
    testing::Values(Writer_failure_case{"SaveModelPart", "mnufileitem_2", Project_part::model,
                                        "Error occurred trying to Use Save_bjelk  , please retry.", Msg_icon::warning},
                    Writer_failure_case{"SaveAsModelPart", "mnufileitem_3", Project_part::model,
                                        "Error occurred trying to Use SaveAs_bjelk  , please retry.",
                                        Msg_icon::warning},
                    Writer_failure_case{"SaveSteelPart", "mnufileitem_2", Project_part::steel,
                                        "Error occurred during save_EC3 , please retry.", Msg_icon::warning},
                    Writer_failure_case{"SaveAsSteelPart", "mnufileitem_3", Project_part::steel,
                                        "Error encountered while trying to saveasfile rutine", Msg_icon::none}),
    [](const testing::TestParamInfo<Writer_failure_case>& info) { return std::string(info.param.label); });

// Files that hold no project of this program are refused: the model, file name and caption stay, `busy`
// is clear, and the recent-files list does not take the file.
struct Damaged_case {
    const char* label;
    std::vector<uint8_t> (*bytes)(const std::vector<uint8_t>& good);
    bool incompatible_message;  // else any refusal message
};
void PrintTo(const Damaged_case& c, std::ostream* os)
{
    *os << c.label;
}
class DamagedFile : public File_menu_fixture, public testing::WithParamInterface<Damaged_case> {};

TEST_P(DamagedFile, IsRefusedAndTheModelKept)
{
    start();
    const std::string good = project_file("good.zec3", "Good");
    folder.write_bytes("bad.zec3", GetParam().bytes(bytes_of(good)));
    const std::string bad = path_of("bad.zec3");
    main().set_text("txtprosjekt", "Current");
    const Project_record before = Saved_record();
    const std::string caption = main().caption();
    const int passes = recalculation_pass_count;
    answer_dialog(bad);

    click("mnufileitem_1");

    // The project name typed is a change: Open asks first (the recording answers as No).
    ASSERT_EQ(shown().size(), 2u) << testing::PrintToString(shown_texts());
    EXPECT_EQ(shown()[0].text, "Save changes to New File?");
    if (GetParam().incompatible_message) {
        EXPECT_EQ(shown()[1].text, "Input file not compatible with Zolm Version   1.1.0");
        EXPECT_EQ(shown()[1].title, "");
    }
    EXPECT_TRUE(Differing_offsets(before, Saved_record()).empty());
    EXPECT_EQ(project_shown().substr(0, 7), "Current");
    EXPECT_EQ(main().caption(), caption);
    EXPECT_EQ(file_name, "New File");
    EXPECT_FALSE(busy);
    EXPECT_EQ(recalculation_pass_count, passes);
    EXPECT_TRUE(stored_recent().empty()) << "a file that failed to open is not listed";
    EXPECT_EQ(last_folder, folder.path());
}

INSTANTIATE_TEST_SUITE_P(
    ForeignAndDamaged, DamagedFile,
    testing::Values(
        // The first variable text (the start support code, offset 169) claims 200 characters: the fields
        // no longer fit the record.
        Damaged_case{"TextsClaim200Characters",
                     [](const std::vector<uint8_t>& good) {
                         std::vector<uint8_t> bytes = good;
                         bytes[169] = 200;
                         bytes[170] = 0;
                         return bytes;
                     },
                     true},
        Damaged_case{"HundredBytes",
                     [](const std::vector<uint8_t>& good) {
                         return std::vector<uint8_t>(good.begin(), good.begin() + 100);
                     },
                     true},
        Damaged_case{"RandomBytes",
                     [](const std::vector<uint8_t>&) {
                         std::mt19937 random(20261212);
                         std::vector<uint8_t> bytes(project_record_length);
                         for (uint8_t& b : bytes)
                             b = static_cast<uint8_t>(random() & 0xFF);
                         return bytes;
                     },
                     false}),
    [](const testing::TestParamInfo<Damaged_case>& info) { return std::string(info.param.label); });

TEST_F(FileMenu, AFolderOrAFifoChosenIsUnreadableAtOnce)
{
    start();
    fs::create_directory(path_of("folder.zec3"));
    ASSERT_EQ(::mkfifo(path_of("pipe.zec3").c_str(), 0600), 0);
    for (const char* name : {"folder.zec3", "pipe.zec3"}) {
        Recorded_message_log().shown.clear();
        answer_dialog(path_of(name));
        click("mnufileitem_1");
        EXPECT_EQ(shown_texts(), std::vector<std::string>{"Error occurred trying to Use Open_bjelk  , please retry."})
            << name;
        EXPECT_EQ(file_name, "New File") << name;
        EXPECT_FALSE(busy) << name;
    }
}

TEST_F(FileMenu, OneSpanFreeAndSimpleProjectShowsOnlyTheInputCheck)
{
    start();
    const std::string path = unstable_one_span_file();
    restart();
    answer_dialog(path);

    click("mnufileitem_1");

    EXPECT_EQ(shown_texts(), std::vector<std::string>{"Data  missing, no executing of stiffness analysis"});
    EXPECT_FALSE(busy);
    EXPECT_EQ(file_name, path);
}

// Save over the file of the opened project: the file's own state decides. The user opens `name`, types a
// new project name and saves.
class SaveTarget : public File_menu_fixture {
protected:
    void open_and_edit(const std::string& path)
    {
        answer_dialog(path);
        click("mnufileitem_1");
        ASSERT_EQ(file_name, path);
        Recorded_message_log().shown.clear();
        main().set_text("txtprosjekt", "Edited");
    }
    std::string saved_project_name(const std::string& path)
    {
        const auto saved = Decode_project_record(bytes_of(path));
        return saved ? saved->project_name.substr(0, 6) : "";
    }
};

// A file the user made read-only (mode 0444, no write bit for its owner) is refused with Save's message and
// left byte for byte with its mode. The tests run as root in CI, who could write it: root is judged by the
// owner's bits.
TEST_F(SaveTarget, AReadOnlyFileIsRefusedAndLeftAsItWas)
{
    start();
    const std::string path = project_file("read-only.zec3", "Before");
    open_and_edit(path);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::vector<uint8_t> old_bytes = bytes_of(path);

    click("mnufileitem_2");

    EXPECT_EQ(shown_texts(), std::vector<std::string>{"Error encountered while trying to Savefile rutine."});
    EXPECT_EQ(bytes_of(path), old_bytes);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(file_name, path);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1)
        << "no temporary file left";
}

TEST_F(SaveTarget, AFileOfMode0640StaysSo)
{
    start();
    const std::string path = project_file("shared.zec3", "Before");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    open_and_edit(path);

    click("mnufileitem_2");

    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(saved_project_name(path), "Edited");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A project opened through a symbolic link: Save writes through it, the link stays a link, and the program
// keeps naming the file by the link.
TEST_F(SaveTarget, ALinkStaysALinkAndItsTargetTakesTheProject)
{
    start();
    fs::create_directory(path_of("store"));
    const std::string target = project_file("store/beam.zec3", "Before");
    const std::string link = path_of("beam-link.zec3");
    fs::create_symlink("store/beam.zec3", link);
    open_and_edit(link);

    click("mnufileitem_2");

    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "store/beam.zec3");
    EXPECT_EQ(saved_project_name(target), "Edited");
    EXPECT_EQ(bytes_of(target).size(), project_record_length);
    EXPECT_EQ(file_name, link);
    EXPECT_NE(main().caption().find(link), std::string::npos) << main().caption();
    EXPECT_EQ(stored_recent(), std::vector<std::string>{link});
}

// Opened by the Open dialog or by a recent-files entry: a one-span project whose supports leave it unstable
// stops its first pass at the input check. The two-span project's results must not stay beside it.
class StaleResults : public File_menu_fixture, public testing::WithParamInterface<const char*> {
protected:
    static std::vector<std::string> result_texts()
    {
        std::vector<std::string> texts;
        for (const char* array : {"Lbl_bj", "Lbl_mom", "Lbl_mxl", "Lbl_txl", "Lbl_tau", "Lbl_vipp_top",
                                  "Lbl_vipp_bot", "Lbl_ok"})
            for (int k = 0; k < max_spans; ++k)
                if (std::string text = Main_form().text(Control_name(array, k)); !text.empty())
                    texts.push_back(Control_name(array, k) + " " + text);
        return texts;
    }
    double drawn(const char* picture)
    {
        auto* widget = main().window()->findChild<QWidget*>(picture);
        return widget ? Drawn_share(widget->grab().toImage()) : -1.0;
    }
};

TEST_P(StaleResults, NoResultOfThePreviousProjectRemains)
{
    start();
    ltb_check_off = false;  // the file's buckling check on: its diagram table has the one span's column
    const std::string path = unstable_one_span_file();
    restart();
    store_recent({path});
    Load_recent_files_menu();
    // The program's start project: two spans of 5 m, a complete pass with its labels and diagrams; the
    // buckling check on, so the diagrams' labels show as well.
    main().set_value("Check_vipping", 1);
    ASSERT_FALSE(busy);
    ASSERT_FALSE(Main_form().text("Lbl_mom_1").empty());
    ASSERT_FALSE(Main_form().text("Lbl_ok_1").empty());
    ASSERT_GT(drawn("Picresult"), 0.0);
    ASSERT_GT(drawn("Picdisp"), 0.0);
    static_cast<void>(Window(detailed_results_window_name));
    ASSERT_TRUE(Window_loaded(detailed_results_window_name));
    // Taken as just saved, so that Open asks no question before it reads the file.
    Remember_project_as_saved();
    Recorded_message_log().shown.clear();

    if (std::string(GetParam()) == "OpenDialog") {
        answer_dialog(path);
        click("mnufileitem_1");
    } else {
        click("mnurecentfile_1");
    }

    EXPECT_EQ(shown_texts(), std::vector<std::string>{"Data  missing, no executing of stiffness analysis"});
    EXPECT_EQ(file_name, path);
    EXPECT_FALSE(busy);
    EXPECT_EQ(span_count, 1);
    EXPECT_TRUE(result_texts().empty()) << testing::PrintToString(result_texts());
    EXPECT_EQ(drawn("Picresult"), 0.0);
    EXPECT_EQ(drawn("Picdisp"), 0.0);
    EXPECT_FALSE(Main_form().enabled("cmd_detres"));
    EXPECT_FALSE(Main_form().enabled("Cmd_grid_krefter"));
    EXPECT_FALSE(Window_loaded(detailed_results_window_name));
    EXPECT_FALSE(Window_loaded(results_grid_window_name));
    EXPECT_TRUE(main().visible("Lbl_span_no_0"));
    EXPECT_FALSE(main().visible("Lbl_span_no_1")) << "the second span's column of the diagram table";
    EXPECT_FALSE(main().visible("Lbl_ok_1"));
    ASSERT_TRUE(main().window()->grab().save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-stale-results-" +
                                             GetParam() + ".png"));
}

INSTANTIATE_TEST_SUITE_P(OpenAndRecentFile, StaleResults, testing::Values("OpenDialog", "RecentFile"));

// The menu handlers keep the caption as it was when the command starts.
TEST_F(FileMenu, MenuItemsKeepTheCaptionBeforeTheirCommand)
{
    start();
    store_recent({path_of("a.zec3"), path_of("gone.zec3")});
    Load_recent_files_menu();
    for (const char* item : {"mnufileitem_1", "mnufileitem_2", "mnufileitem_3", "mnurecentfile_2"}) {
        const std::string caption = std::string("Before ") + item;
        main().set_caption(caption);
        saved_window_caption.clear();
        answer_dialog(std::nullopt);
        click(item);
        EXPECT_EQ(saved_window_caption, caption) << item;
    }
}

// A load row on a span the beam does not have (a file the program once could write) stops the opening with
// the reader's message in the project's language, and the load dialog it shows is the one its button opens:
// title, frame titles, the span headings, the drawn sketches and "Remove all loads".
struct Row_beyond_case {
    const char* label;
    const char* language;
    Load_kind kind;
    const char* message_title;
    const char* message;
    const char* caption;
    const char* point_frame;
    const char* span_heading;
    const char* clear_caption;
};
void PrintTo(const Row_beyond_case& c, std::ostream* os)
{
    *os << c.label;
}
class RowBeyondTheSpans : public File_menu_fixture, public testing::WithParamInterface<Row_beyond_case> {};

TEST_P(RowBeyondTheSpans, OpenShowsTheWholeLoadDialog)
{
    const Row_beyond_case& c = GetParam();
    start();
    language_code = c.language;
    Clear_load_lists();
    Put_load(Load_case::g, Load_kind::uniform, 1, {2.0f});
    Put_load(Load_case::g, c.kind, 3, {10.0f, 2.0f});
    const std::string path = project_file("beyond.zec3", "Beyond");
    restart();
    Activate_by_user(*main().window());
    answer_dialog(path);
    const int passes = recalculation_pass_count;

    {
        // The program's real message box, up while the dialog comes onto the screen.
        Answered_message_boxes boxes;
        click("mnufileitem_1");
        QCoreApplication::processEvents();
        ASSERT_FALSE(boxes.texts.empty());
        EXPECT_EQ(boxes.texts[0], c.message);
        EXPECT_EQ(boxes.titles[0], c.message_title);
    }
    EXPECT_EQ(language_code, c.language);
    Qt_form& g = Screen_form(Load_dialog_of(Load_case::g).window_name);
    ASSERT_TRUE(g.window_visible());
    EXPECT_EQ(g.window()->windowTitle().toStdString(), c.caption);
    EXPECT_EQ(g.text("Fra_punkt"), c.point_frame);
    for (const char* frame : {"Fra_mom", "Fra_jevn", "Fra_trap"})
        EXPECT_FALSE(g.text(frame).empty()) << frame;
    EXPECT_EQ(g.text("Lblf_p"), c.span_heading);
    EXPECT_EQ(g.text(Load_dialog_of(Load_case::g).clear_button), c.clear_caption);
    for (const char* sketch : {"Picmom", "Pictrapes", "Picpunkt"})
        EXPECT_GE(Distinct_colours_shown(*g.widget(sketch)), 2) << sketch;
    // The pass after the reading stops at the refused row.
    EXPECT_EQ(recalculation_pass_count, passes + 1);
    ASSERT_TRUE(g.window()->grab().save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-opened-row-beyond-" + c.label +
                                        ".png"));
}

INSTANTIATE_TEST_SUITE_P(
    BothKindsBothLanguages, RowBeyondTheSpans,
    testing::Values(Row_beyond_case{"point_eng", "Eng", Load_kind::point, "Point loads  ", "Span nr. > number of spans",
                                    "Permanent loads (G)", "Point loads (kN, m)", " Span", "Remove all loads"},
                    Row_beyond_case{"point_nor", "Nor", Load_kind::point, "Punkt laster  ", "Felt nr. > antall felt",
                                    "Permanente laster (G)", "Punkt laster (kN, m)", " Felt", "Fjern alle laster"},
                    Row_beyond_case{"moment_nor", "Nor", Load_kind::moment, "Moment laster  ",
                                    "Felt nr. > antall felt", "Permanente laster (G)", "Punkt laster (kN, m)", " Felt",
                                    "Fjern alle laster"}),
    [](const testing::TestParamInfo<Row_beyond_case>& info) { return std::string(info.param.label); });

// The project name and identification are kept in 60 characters each: 70 typed into either box leave its
// first 60 in it, the file keeps those, and Open gives them back.
TEST_F(FileMenu, SeventyCharactersTypedKeepSixty)
{
    start();
    const std::string typed = "Footbridge over the river Glomma at the old mill, second span, north";
    const std::string typed_70 = typed + " 1";
    ASSERT_EQ(typed_70.size(), 70u);
    const std::string kept = typed_70.substr(0, 60);
    const int passes = recalculation_pass_count;
    for (const char* box : {"txtprosjekt", "txtid"}) {
        Activate_by_user(*main().window());
        Click_through_window(*main().widget(box));
        Key_into_window(*main().window(), Qt::Key_A, Qt::ControlModifier);
        Type_into_window(*main().window(), typed_70);
        EXPECT_EQ(main().text(box), kept) << box;
        Key_into_window(*main().window(), Qt::Key_Tab);
    }
    EXPECT_EQ(recalculation_pass_count, passes);
    const std::string path = path_of("long name.zec3");
    answer_dialog(path);
    click("mnufileitem_3");
    ASSERT_TRUE(shown().empty()) << testing::PrintToString(shown_texts());

    restart();
    answer_dialog(path);
    click("mnufileitem_1");

    EXPECT_EQ(main().text("txtprosjekt"), kept);
    EXPECT_EQ(main().text("txtid"), kept);
    EXPECT_EQ(project_name, kept);
    EXPECT_EQ(identification, kept);
}

// Text pasted into the project name holds only what the file keeps: composed ("e" and a combining acute are
// the one "é" of Windows-1252), without the characters the file cannot store nor control characters (named
// in one message, in the language of the program; a character that shows nothing by its code), a line
// break or tab one blank (none at the end), and cut at 60 characters, never inside a character. Save As
// writes what the box shows, and Open shows it again.
struct Pasted_name_case {
    const char* label;
    const char* annex;  // its language: "Euc" English, "Nor" Norwegian
    std::string pasted;
    std::string shown;
    const char* message;  // nullptr: none
};
void PrintTo(const Pasted_name_case& c, std::ostream* os)
{
    *os << c.label;
}
class PastedProjectName : public File_menu_fixture, public testing::WithParamInterface<Pasted_name_case> {};

TEST_P(PastedProjectName, BoxFileAndOpenHoldTheSameText)
{
    const Pasted_name_case& c = GetParam();
    start(c.annex);
    const int passes = recalculation_pass_count;
    QGuiApplication::clipboard()->setText(QString::fromStdString(c.pasted));
    {
        Answered_message_boxes boxes;
        Activate_by_user(*main().window());
        Click_through_window(*main().widget("txtprosjekt"));
        Key_into_window(*main().window(), Qt::Key_A, Qt::ControlModifier);
        Key_into_window(*main().window(), Qt::Key_V, Qt::ControlModifier);

        EXPECT_EQ(main().text("txtprosjekt"), c.shown);
        const std::vector<std::string> message =
            c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(boxes.texts, message);
        EXPECT_EQ(boxes.icons, std::vector<Msg_icon>(message.size(), Msg_icon::information));
        for (const QChar unit : QString::fromStdString(main().text("txtprosjekt")))
            EXPECT_FALSE(unit.isSurrogate());
        EXPECT_EQ(main().focused_control(), "txtprosjekt");
        Key_into_window(*main().window(), Qt::Key_Tab);
        EXPECT_EQ(boxes.texts.size(), message.size());
    }
    const std::string kept = Fixed_length_text(c.shown, 60);
    EXPECT_EQ(project_name, kept);
    EXPECT_EQ(recalculation_pass_count, passes);

    const std::string path = path_of("pasted name.zec3");
    answer_dialog(path);
    click("mnufileitem_3");
    ASSERT_TRUE(shown().empty()) << testing::PrintToString(shown_texts());
    const std::optional<Project_record> saved = Decode_project_record(bytes_of(path));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->project_name, kept);

    restart();
    answer_dialog(path);
    click("mnufileitem_1");
    EXPECT_EQ(main().text("txtprosjekt"), c.shown);
    EXPECT_EQ(project_name, kept);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PastedProjectName,
    testing::Values(
        // The emoji is left out; of the 61 characters left the 61st ("c") is cut.
        Pasted_name_case{"emoji_at_60_eng", "Euc", std::string(59, 'a') + "\U0001F600bc", std::string(59, 'a') + "b",
                         "The project file cannot store these characters, so they were left out: \U0001F600"},
        Pasted_name_case{"cjk_and_combining_acute_nor", "Nor", "\u6771\u4eac e\u0301", " \u00e9",
                         "Prosjektfilen kan ikke lagre disse tegnene, s\u00e5 de ble utelatt: \u6771 \u4eac"},
        // A spreadsheet cell copied ends in CR LF: dropped, without a word.
        Pasted_name_case{"spreadsheet_cell_eng", "Euc", "Girder G3\r\n", "Girder G3", nullptr},
        // Each line break (CR LF, LF, CR) and tab inside is one blank; those at the end go.
        Pasted_name_case{"lines_and_tabs_nor", "Nor", "Bru\tover\r\nelva\nnord\rside\t\r\n\n",
                         "Bru over elva nord side", nullptr},
        // Zero-width space and right-to-left override named by their codes.
        Pasted_name_case{"invisible_characters_eng", "Euc", "Beam\u200B1\u202EX", "Beam1X",
                         "The project file cannot store these characters, so they were left out: U+200B U+202E"},
        Pasted_name_case{"direction_mark_and_byte_order_mark_nor", "Nor", "Bjelke\uFEFF\u200E 2", "Bjelke 2",
                         "Prosjektfilen kan ikke lagre disse tegnene, s\u00e5 de ble utelatt: U+FEFF U+200E"},
        // Other controls: C0, DEL and C1, whether or not Windows-1252 has a byte for them (0x81 it leaves
        // unassigned, so U+0081 would go to the file as that byte), each named once.
        Pasted_name_case{"c0_del_and_c1_controls_eng", "Euc", "A\u0001B\u007FC\u0085D\u0081E\u009F\u0001",
                         "ABCDE",
                         "The project file cannot store these characters, so they were left out: U+0001 U+007F "
                         "U+0085 U+0081 U+009F"}),
    [](const testing::TestParamInfo<Pasted_name_case>& info) { return std::string(info.param.label); });

// The name and identification stand in their boxes without the blanks that pad them to 60 characters in the
// file, so that a key typed at either end enters: " X" typed at the end of the new project's name, saved
// and opened again, then " Y" at its end, "Z" at its start and " B" at the end of the identification. No
// pass runs; Save writes what the boxes show. Opened and saved again with no change, the file keeps every
// byte.
TEST_F(FileMenu, AnOpenedNameTakesKeysAtEitherEnd)
{
    start();
    const auto keys_at = [&](const char* box, Qt::Key end, const std::string& typed) {
        Activate_by_user(*main().window());
        Click_through_window(*main().widget(box));
        Key_into_window(*main().window(), end);
        Type_into_window(*main().window(), typed);
    };
    int passes = recalculation_pass_count;
    keys_at("txtprosjekt", Qt::Key_End, " X");
    Key_into_window(*main().window(), Qt::Key_Tab);
    EXPECT_EQ(project_name, Fixed_length_text("Project 1 X", 60));
    EXPECT_EQ(recalculation_pass_count, passes);
    const std::string path = path_of("project 1 x.zec3");
    answer_dialog(path);
    click("mnufileitem_3");
    ASSERT_TRUE(shown().empty()) << testing::PrintToString(shown_texts());
    const std::vector<uint8_t> saved = bytes_of(path);

    restart();
    answer_dialog(path);
    click("mnufileitem_1");
    ASSERT_TRUE(shown().empty()) << testing::PrintToString(shown_texts());
    EXPECT_EQ(main().text("txtprosjekt"), "Project 1 X");
    EXPECT_EQ(main().text("txtid"), "Beam 1");
    click("mnufileitem_2");
    EXPECT_EQ(bytes_of(path), saved);

    passes = recalculation_pass_count;
    keys_at("txtprosjekt", Qt::Key_End, " Y");
    EXPECT_EQ(main().text("txtprosjekt"), "Project 1 X Y");
    Key_into_window(*main().window(), Qt::Key_Home);
    Type_into_window(*main().window(), "Z");
    EXPECT_EQ(main().text("txtprosjekt"), "ZProject 1 X Y");
    keys_at("txtid", Qt::Key_End, " B");
    EXPECT_EQ(main().text("txtid"), "Beam 1 B");
    Key_into_window(*main().window(), Qt::Key_Tab);
    EXPECT_EQ(project_name, Fixed_length_text("ZProject 1 X Y", 60));
    EXPECT_EQ(identification, Fixed_length_text("Beam 1 B", 60));
    EXPECT_EQ(recalculation_pass_count, passes);
    ASSERT_TRUE(
        main().window()->grab().save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-opened-name-typed-at-both-ends.png"));
    click("mnufileitem_2");
    const std::optional<Project_record> resaved = Decode_project_record(bytes_of(path));
    ASSERT_TRUE(resaved.has_value());
    EXPECT_EQ(resaved->project_name, Fixed_length_text("ZProject 1 X Y", 60));
    EXPECT_EQ(resaved->identification, Fixed_length_text("Beam 1 B", 60));
}

// Opened and saved with no change, a project file keeps every byte, whatever its texts hold: blanks after
// them as the program writes them, zero bytes where a text was never set, or what an older version let in
// (a name ending in the CR LF of a spreadsheet cell, a tab, the unassigned byte 0x81). The boxes show each
// text without its padding, and the project counts as unchanged.
struct Unchanged_file_case {
    const char* label;
    std::string name_bytes;            // the file's first 60 bytes; "" leaves them as Save As wrote them
    std::string identification_bytes;  // the next 60
    std::string name_shown;
    std::string identification_shown;
};
void PrintTo(const Unchanged_file_case& c, std::ostream* os)
{
    *os << c.label;
}
class OpenedAndSavedUnchanged : public File_menu_fixture, public testing::WithParamInterface<Unchanged_file_case> {};

TEST_P(OpenedAndSavedUnchanged, KeepsEveryByte)
{
    const Unchanged_file_case& c = GetParam();
    start();
    const std::string path = path_of("unchanged.zec3");
    answer_dialog(path);
    click("mnufileitem_3");
    std::vector<uint8_t> file = bytes_of(path);
    ASSERT_EQ(file.size(), project_record_length);
    for (const auto& [bytes, offset] : {std::pair{c.name_bytes, 0}, std::pair{c.identification_bytes, 60}})
        if (!bytes.empty()) {
            ASSERT_EQ(bytes.size(), 60u) << c.label;
            std::copy(bytes.begin(), bytes.end(), file.begin() + offset);
        }
    ASSERT_TRUE(Write_file_bytes_atomic(path, file));

    restart();
    answer_dialog(path);
    click("mnufileitem_1");
    ASSERT_TRUE(shown().empty()) << testing::PrintToString(shown_texts());
    EXPECT_EQ(main().text("txtprosjekt"), c.name_shown);
    EXPECT_EQ(main().text("txtid"), c.identification_shown);
    EXPECT_FALSE(Project_changed());
    // Passing through the boxes changes nothing either, and runs no pass.
    const int passes = recalculation_pass_count;
    Activate_by_user(*main().window());
    Click_through_window(*main().widget("txtprosjekt"));
    Key_into_window(*main().window(), Qt::Key_Tab);
    Key_into_window(*main().window(), Qt::Key_Tab);
    EXPECT_FALSE(Project_changed());

    click("mnufileitem_2");
    ASSERT_TRUE(shown().empty()) << testing::PrintToString(shown_texts());
    EXPECT_EQ(bytes_of(path), file);
    EXPECT_EQ(recalculation_pass_count, passes);
}

std::string padded_bytes(const std::string& bytes)
{
    return bytes + std::string(60 - bytes.size(), ' ');
}

INSTANTIATE_TEST_SUITE_P(
    Texts, OpenedAndSavedUnchanged,
    testing::Values(Unchanged_file_case{"as_saved", "", "", "Project 1", "Beam 1"},
                    Unchanged_file_case{"never_set", std::string(60, '\0'), std::string(60, '\0'), "", ""},
                    Unchanged_file_case{"full_and_windows_1252", std::string(60, 'x'),
                                        padded_bytes("Bru over \xC5na \x96 5 \x80"), std::string(60, 'x'),
                                        "Bru over \u00c5na \u2013 5 \u20ac"},
                    Unchanged_file_case{"controls_of_an_older_version", padded_bytes("Girder G3\r\n"),
                                        padded_bytes("A\tB\x81"), "Girder G3\r\n", "A\tB\u0081"}),
    [](const testing::TestParamInfo<Unchanged_file_case>& info) { return std::string(info.param.label); });

// A cantilever opened from its file keeps the point load at its free tip (x = 0 of span 1) and says nothing
// of it: loads are removed, and named, only when the user gives an end a new support.
TEST_F(FileMenu, OpeningACantileverKeepsTheLoadAtItsTip)
{
    start();
    Set_beam({4.0f}, "F", "I");
    Clear_load_lists();
    Put_load(Load_case::g, Load_kind::point, 1, {12.0f, 0.0f});
    const std::string path = project_file("cantilever.zec3", "Cantilever");
    restart();
    answer_dialog(path);
    const int passes = recalculation_pass_count;

    click("mnufileitem_1");

    EXPECT_TRUE(shown().empty()) << testing::PrintToString(shown_texts());
    EXPECT_EQ(start_support_code, "F");
    EXPECT_EQ(n_load_g_point, 1);
    EXPECT_EQ(Window("frm_B_egenlast").text(Load_grid_of(Load_case::g, Load_kind::point).span_field(0)), "1");
    EXPECT_EQ(recalculation_pass_count, passes + 1);
}

// A project saved through the menu and opened in a fresh program through the recent-files list holds
// what was saved, on a point and on a comma system.
struct Number_system_case {
    const char* label;
    QLocale::Language language;
    QLocale::Territory territory;
    const char* span_2_shown;
};
void PrintTo(const Number_system_case& c, std::ostream* os)
{
    *os << c.label;
}
class SavedAndOpened : public File_menu_fixture, public testing::WithParamInterface<Number_system_case> {
protected:
    void SetUp() override
    {
        number_system.emplace(GetParam().language, GetParam().territory);
        ASSERT_TRUE(number_system->active());
        File_menu_fixture::SetUp();
    }
    void TearDown() override
    {
        File_menu_fixture::TearDown();
        number_system.reset();
    }
    std::optional<Number_system_for_test> number_system;
};

TEST_P(SavedAndOpened, InAFreshProgramTheProjectIsTheOneSaved)
{
    start();
    Enter_three_span_project();
    const std::string path = path_of("three spans.zec3");
    answer_dialog(path);
    click("mnufileitem_3");
    // Read once, so that its pass computes what the file's annex gives (the national load factors), and
    // saved again: the file then holds the project as a pass leaves it.
    click("mnurecentfile_1");
    click("mnufileitem_2");
    ASSERT_TRUE(shown().empty()) << testing::PrintToString(shown_texts());
    const std::optional<Project_record> saved = Decode_project_record(bytes_of(path));
    ASSERT_TRUE(saved.has_value());

    restart();
    ASSERT_EQ(main().text("mnurecentfile_1"), "&1. " + path);
    click("mnurecentfile_1");

    EXPECT_TRUE(shown().empty()) << testing::PrintToString(shown_texts());
    EXPECT_FALSE(busy);
    EXPECT_EQ(file_name, path);
    EXPECT_EQ(main().caption(), caption_title + "   : " + path);
    // The values Enter_three_span_project typed.
    EXPECT_EQ(span_count, 3);
    EXPECT_FLOAT_EQ(span_length[2], 6.0f);
    EXPECT_EQ(main().text("Txtfelt_1"), GetParam().span_2_shown);
    EXPECT_EQ(annex_code, "Swe");
    EXPECT_EQ(section_type, section_mono_i);
    EXPECT_FLOAT_EQ(load_q1_moment_m[1], -3.25f);
    EXPECT_EQ(Differing_offsets(*saved, Saved_record()), std::vector<size_t>{});
    ASSERT_TRUE(main().window()->grab().save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-file-menu-opened-" +
                                             GetParam().label + ".png"));
}

INSTANTIATE_TEST_SUITE_P(
    PointAndComma, SavedAndOpened,
    testing::Values(Number_system_case{"point", QLocale::English, QLocale::UnitedStates, "6.000"},
                    Number_system_case{"comma", QLocale::NorwegianBokmal, QLocale::Norway, "6,000"}),
    [](const testing::TestParamInfo<Number_system_case>& info) { return std::string(info.param.label); });
}
