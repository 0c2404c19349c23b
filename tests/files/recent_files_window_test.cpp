// The recent-files list through the real File menu (offscreen): the order after choosing an entry, opening
// and saving, the menu with no, some and four entries, the current file read again, a missing entry, and
// a path with "&" shown and opened as typed.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <filesystem>

#include "analysis/recalculation.h"
#include "files/file_menu_fixture.h"

namespace {
namespace fs = std::filesystem;

class RecentFiles : public File_menu_fixture {
protected:
    // Four project files A to D, each with its own project name, listed as `order` gives them (names "A"..),
    // and the program started afresh with that list.
    void start_with_files(const std::vector<std::string>& order)
    {
        start();
        for (const char* name : {"A", "B", "C", "D", "E"})
            paths[name] = project_file(std::string(name) + ".zec3", std::string("Project ") + name);
        std::vector<std::string> listed;
        for (const std::string& name : order)
            listed.push_back(paths[name]);
        store_recent(listed);
        restart();
    }
    std::vector<std::string> names_listed() const
    {
        std::vector<std::string> names;
        for (const std::string& path : stored_recent())
            names.push_back(fs::path(path).stem().string());
        return names;
    }
    // The visible entries of the File menu: the item's name, "-" for a separator.
    std::vector<std::string> file_menu() const
    {
        std::vector<std::string> entries;
        auto* menu = main_window()->findChild<QMenu*>("mnufile");
        for (QAction* action : menu->actions())
            if (action->isVisible())
                entries.push_back(action->isSeparator() ? "-" : action->objectName().toStdString());
        return entries;
    }
    QWidget* main_window() const { return dynamic_cast<Qt_form&>(Main_form()).window(); }

    std::map<std::string, std::string> paths;
};

TEST_F(RecentFiles, ChoosingItemThreeMovesItToTheTopAndOpensIt)
{
    start_with_files({"A", "B", "C", "D"});

    click("mnurecentfile_3");

    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(names_listed(), (std::vector<std::string>{"C", "A", "B", "D"}));
    EXPECT_EQ(file_name, paths["C"]);
    EXPECT_EQ(project_shown().substr(0, 9), "Project C");
    EXPECT_EQ(main().text("mnurecentfile_1"), "&1. " + paths["C"]);
    EXPECT_EQ(main().text("mnurecentfile_4"), "&4. " + paths["D"]);
    EXPECT_EQ(main().focused_control(), "txtprosjekt");
    EXPECT_FALSE(busy);
}

TEST_F(RecentFiles, OpenOfAListedFileMovesItUpAndOfANewOnePushesIt)
{
    start_with_files({"A", "B", "C"});

    answer_dialog(paths["B"]);
    click("mnufileitem_1");
    EXPECT_EQ(names_listed(), (std::vector<std::string>{"B", "A", "C"}));

    start_with_files({"A", "B", "C"});
    answer_dialog(paths["E"]);
    click("mnufileitem_1");
    EXPECT_EQ(names_listed(), (std::vector<std::string>{"E", "A", "B", "C"}));
    EXPECT_EQ(project_shown().substr(0, 9), "Project E");
    EXPECT_TRUE(shown().empty());
}

// Save As under a listed name moves the entry up; a list never names a file twice.
TEST_F(RecentFiles, SaveAsUnderTheNameOfItemTwoMovesItToTheTop)
{
    start_with_files({"A", "B", "C"});
    answer_dialog(paths["B"]);

    click("mnufileitem_3");

    EXPECT_EQ(names_listed(), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(main().text("mnurecentfile_1"), "&1. " + paths["B"]);
    EXPECT_EQ(main().text("mnurecentfile_2"), "&2. " + paths["A"]);
    EXPECT_EQ(main().text("mnurecentfile_3"), "&3. " + paths["C"]);
}

// Save writes the current file and leaves the list as it stands.
TEST_F(RecentFiles, SaveLeavesTheList)
{
    start_with_files({"A", "B", "C"});
    click("mnurecentfile_2");
    ASSERT_EQ(names_listed(), (std::vector<std::string>{"B", "A", "C"}));
    store_recent({paths["C"], paths["A"], paths["B"]});

    click("mnufileitem_2");

    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(names_listed(), (std::vector<std::string>{"C", "A", "B"}));
}

// An entry whose file cannot be read is reported and keeps its place; the project stays.
TEST_F(RecentFiles, AnEntryThatFailsToOpenKeepsItsPlace)
{
    start_with_files({"A", "B"});
    folder.write_bytes("damaged.zec3", std::vector<uint8_t>(100, 0));
    store_recent({paths["A"], path_of("damaged.zec3"), paths["B"]});
    Load_recent_files_menu();
    const std::string caption = main().caption();
    const int passes = recalculation_pass_count;

    click("mnurecentfile_2");

    EXPECT_EQ(shown_texts(), std::vector<std::string>{"Input file not compatible with Zolm Version   1.1.0"});
    EXPECT_EQ(names_listed(), (std::vector<std::string>{"A", "damaged", "B"}));
    EXPECT_EQ(file_name, "New File");
    EXPECT_EQ(main().caption(), caption);
    EXPECT_EQ(recalculation_pass_count, passes);
}

TEST_F(RecentFiles, TheMenuHasBothSeparatorsUntilFourFilesAreListed)
{
    start();
    const std::vector<std::string> empty_menu = {"mnufileitem_1", "mnufileitem_2", "mnufileitem_3", "-", "-",
                                                 "mnuexit"};
    EXPECT_EQ(file_menu(), empty_menu);

    for (const char* name : {"w", "x", "y"}) {
        answer_dialog(path_of(std::string(name) + ".zec3"));
        click("mnufileitem_3");
    }
    EXPECT_EQ(file_menu(), (std::vector<std::string>{"mnufileitem_1", "mnufileitem_2", "mnufileitem_3", "-",
                                                     "mnurecentfile_1", "mnurecentfile_2", "mnurecentfile_3", "-",
                                                     "mnuexit"}));

    answer_dialog(path_of("z.zec3"));
    click("mnufileitem_3");
    EXPECT_EQ(file_menu(), (std::vector<std::string>{"mnufileitem_1", "mnufileitem_2", "mnufileitem_3", "-",
                                                     "mnurecentfile_1", "mnurecentfile_2", "mnurecentfile_3",
                                                     "mnurecentfile_4", "mnuexit"}));
    EXPECT_EQ(main().text("mnurecentfile_4"), "&4. " + path_of("w.zec3"));

    // A fifth file: the oldest falls off.
    answer_dialog(path_of("v.zec3"));
    click("mnufileitem_3");
    EXPECT_EQ(names_listed(), (std::vector<std::string>{"v", "z", "y", "x"}));
}

// The current file at item 2 (another copy of the program has put B first meanwhile): choosing it reads it
// again and leaves the order.
TEST_F(RecentFiles, ChoosingTheCurrentFileReadsItAgainWithoutReordering)
{
    start_with_files({"A", "B"});
    click("mnurecentfile_1");
    ASSERT_EQ(file_name, paths["A"]);
    store_recent({paths["B"], paths["A"]});
    Load_recent_files_menu();
    Recorded_message_log().shown.clear();
    main().set_text("txtprosjekt", "Edited");
    const int passes = recalculation_pass_count;

    click("mnurecentfile_2");

    // The edited name is a change: the only message is the question before the file is read (the
    // recording answers as No).
    EXPECT_EQ(shown_texts(), std::vector<std::string>{"Save changes to " + paths["A"] + "?"});
    EXPECT_EQ(recalculation_pass_count, passes + 1);
    EXPECT_EQ(project_shown().substr(0, 9), "Project A");
    EXPECT_EQ(names_listed(), (std::vector<std::string>{"B", "A"}));
}

TEST_F(RecentFiles, AMissingEntryIsReportedAndNotCreated)
{
    start_with_files({"A", "B"});
    fs::remove(paths["B"]);
    const std::string caption = main().caption();
    const int passes = recalculation_pass_count;

    click("mnurecentfile_2");

    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "Cannot find file : -" + paths["B"]);
    EXPECT_EQ(shown()[0].title, "Open file");
    EXPECT_EQ(shown()[0].icon, Msg_icon::warning);
    EXPECT_FALSE(fs::exists(paths["B"]));
    EXPECT_EQ(names_listed(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(file_name, "New File");
    EXPECT_EQ(main().caption(), caption);
    EXPECT_EQ(recalculation_pass_count, passes);
}

TEST_F(RecentFiles, MissingEntryUnderNorwegian)
{
    start("Nor");
    store_recent({path_of("gone.zec3")});
    Load_recent_files_menu();

    click("mnurecentfile_1");

    EXPECT_EQ(shown_texts(), std::vector<std::string>{"Følgende fil finnes ikke : -" + path_of("gone.zec3")});
    EXPECT_EQ(shown().at(0).title, "Open file");
}

// "&" in a menu caption marks an access key (the number's): the caption doubles the path's, and the item opens
// the path as typed.
TEST_F(RecentFiles, APathWithAnAmpersandShowsAndOpensAsTyped)
{
    start();
    const std::string path = project_file("R&D.zec3", "Research");
    store_recent({path});
    restart();

    auto* item = main_window()->findChild<QAction*>("mnurecentfile_1");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text().toStdString(), "&1. " + path_of("R&&D.zec3"));
    click("mnurecentfile_1");

    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(file_name, path);
    EXPECT_EQ(project_shown().substr(0, 8), "Research");
}
}
