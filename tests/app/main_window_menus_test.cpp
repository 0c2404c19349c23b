// The menus and language buttons of the real main window (offscreen): the menu tree as the user sees it, the
// Profile items with the family each makes current and the dialog each opens, the access keys of the menus
// in both languages, the language buttons, the help window and its missing-page message, Exit, Setup, Print
// and About, and Escape on the help window and the About box. A screenshot of the help window and of the
// About box goes to the build folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QKeySequence>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <utility>
#include <string>
#include <vector>

#include "app/about_box.h"
#include "app/about_box_texts.h"
#include "app/start_up.h"
#include "files/defaults_file.h"
#include "files/recent_files.h"
#include "model/model.h"
#include "platform/data_folder.h"
#include "platform/file_dialogs.h"
#include "platform/help_viewer.h"
#include "platform/messages.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_help_viewer.h"
#include "platform/qt/qt_window.h"
#include "platform/windows.h"
#include "support/data_folder_without.h"
#include "support/main_window_fixture.h"
#include "support/qt_test_windows.h"
#include "support/temp_config_folder.h"

namespace {
class MainWindowMenus : public Main_window_fixture {
protected:
    // The About box on screen, as in the program, in every order of the tests.
    void SetUp() override
    {
        Register_about_box();
        Main_window_fixture::SetUp();
    }
    void TearDown() override
    {
        Set_help_viewer(nullptr);
        Main_window_fixture::TearDown();
    }

    // Starts the program under `annex` (its language follows the annex).
    void start(const char* annex)
    {
        start_program_under(annex);
    }

    // A menu item or menu-bar item of the window, or nullptr.
    QAction* item(const char* name) { return main().window()->findChild<QAction*>(name); }
    void click(const char* item_name)
    {
        QAction* action = item(item_name);
        ASSERT_NE(action, nullptr) << item_name;
        action->trigger();
    }

    void click_button(const char* name)
    {
        QWidget* button = main().widget(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isVisible()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    Temp_config_folder config;
    Qt_help_viewer help;
};

// One entry of the menu bar as the user sees it: the menu holding it ("" for the menu bar), its object name
// (nullptr in an expected row: any name), its caption ("-" for a separator; nullptr: any) and whether it
// shows.
struct Menu_entry {
    std::string menu;
    const char* name;
    std::string caption;
    bool shown = true;
};

struct Seen_entry {
    std::string menu, name, caption;
    bool shown;
};
void PrintTo(const Seen_entry& e, std::ostream* os)
{
    *os << e.menu << " / " << e.name << " \"" << e.caption << "\"" << (e.shown ? "" : " hidden");
}

// The entries of `menu`, a submenu followed by its own entries. A separator is a line without text.
void add_menu_entries(const QMenu& menu, std::vector<Seen_entry>& entries)
{
    const std::string holder = menu.objectName().toStdString();
    for (QAction* a : menu.actions()) {
        if (const QMenu* sub = a->menu()) {
            entries.push_back({holder, sub->objectName().toStdString(), sub->title().toStdString(), a->isVisible()});
            add_menu_entries(*sub, entries);
            continue;
        }
        if (a->isSeparator()) {
            EXPECT_TRUE(a->text().isEmpty()) << "a separator of " << holder << " reads " << a->text().toStdString();
        }
        entries.push_back({holder, a->objectName().toStdString(), a->isSeparator() ? "-" : a->text().toStdString(),
                           a->isVisible()});
    }
}

std::vector<Seen_entry> menu_bar_entries(QMenuBar& bar)
{
    std::vector<Seen_entry> entries;
    for (QAction* top : bar.actions()) {
        if (QMenu* menu = top->menu()) {
            entries.push_back({"", menu->objectName().toStdString(), menu->title().toStdString(), top->isVisible()});
            add_menu_entries(*menu, entries);
        } else {
            entries.push_back({"", top->objectName().toStdString(), top->text().toStdString(), top->isVisible()});
        }
    }
    return entries;
}

// The menu tree with its design captions, in the order of the menu bar and of each menu.
const std::vector<Menu_entry> design_menu_tree = {
    {"", "mnufile", "&File"},
    {"mnufile", "mnufileitem_1", "&Open"},
    {"mnufile", "mnufileitem_2", "&Save"},
    {"mnufile", "mnufileitem_3", "Save &As"},
    {"mnufile", "mnurecentfile_0", "-"},
    {"mnufile", "mnurecentfile_1", "", false},
    {"mnufile", "mnurecentfile_2", "", false},
    {"mnufile", "mnurecentfile_3", "", false},
    {"mnufile", "mnurecentfile_4", "-"},
    {"mnufile", "mnuexit", "E&xit"},
    {"", "mnudefault", "&Setup"},
    {"", "mnustiff", "&Profile"},
    {"mnustiff", "mnup01", "&HEA"},
    {"mnustiff", "mnup02", "H&EB"},
    {"mnustiff", "mnup03", "HE&M"},
    {"mnustiff", "mnup04", "&IPE"},
    {"mnustiff", "mnup015", "I&NP"},
    {"mnustiff", "mnup05", "&UPE"},
    {"mnustiff", "mnup16", "UN&P"},
    {"mnustiff", "mnup06", "&RHS - Square (Hotformed)"},
    {"mnustiff", "mnup07", "RHS - Re&ct (Hotformed)"},
    {"mnustiff", "mnup08", "CFRHS - S&quare (Coldformed)"},
    {"mnustiff", "mnup09", "C&FRHS - Rect (Coldformed)"},
    {"mnustiff", nullptr, "-"},
    {"mnustiff", "mnup21", "I - &double symmetric"},
    {"mnustiff", "mnup22", "I - &single symmetric"},
    {"mnustiff", "mnup23", "B&ox"},
    {"mnustiff", "mnup27", "Bo&x - Non symmetric flanges"},
    {"mnustiff", "mnup24", "HSQ - s&ymmetric flange"},
    {"mnustiff", "mnup25", "HSQ - Non symmetric fl&ange "},
    {"mnustiff", nullptr, "-"},
    {"mnustiff", "mnup31", "&Tube"},
    {"mnustiff", "mnup41", "&General"},
    {"mnustiff", nullptr, "-"},
    {"mnustiff", "mnup100", "&British profiles"},
    {"mnup100", "mnuu", "&U"},
    {"mnup100", "mnuj", "&J"},
    {"mnup100", "mnuc", "&C"},
    {"", "mnuutskrift", "P&rint"},
    {"", "mnuHjelp", "&Help"},
    {"mnuHjelp", "mnuhelpcontents", "&Contents"},
    {"mnuHjelp", nullptr, "-"},
    {"mnuHjelp", "mnuabout", "&About Zolm EC3"},
};
}

TEST_F(MainWindowMenus, MenuBarShowsTheDesignTreeInOrder)
{
    // The window as built, before the start-up's captions replace any design caption.
    main();
    const std::vector<Seen_entry> seen = menu_bar_entries(*main().window()->menuBar());

    ASSERT_EQ(seen.size(), design_menu_tree.size()) << testing::PrintToString(seen);
    for (size_t i = 0; i < seen.size(); ++i) {
        const Menu_entry& expected = design_menu_tree[i];
        const std::string where = "entry " + std::to_string(i) + " " + testing::PrintToString(seen[i]);
        EXPECT_EQ(seen[i].menu, expected.menu) << where;
        if (expected.name) {
            EXPECT_EQ(seen[i].name, expected.name) << where;
        }
        // A hidden recent-file item has no caption of its own until the recent files fill it.
        if (expected.shown) {
            EXPECT_EQ(seen[i].caption, expected.caption) << where;
        }
        EXPECT_EQ(seen[i].shown, expected.shown) << where;
    }
    EXPECT_EQ(recalculation_pass_count, 0);
}

TEST_F(MainWindowMenus, AfterAnEnglishPassTheCaptionSetsReplaceDesignCaptionsAndTheRecentFileSeparatorsStay)
{
    start("Euc");
    ASSERT_EQ(language_code, "Eng");

    EXPECT_EQ(main().text("mnup25"), "HSQ- nonsymmetric fl&ange");
    EXPECT_EQ(main().text("mnustiff"), "&Profile");
    // Items no caption set writes keep their design captions with the access key.
    EXPECT_EQ(main().text("mnup27"), "Bo&x - Non symmetric flanges");
    EXPECT_EQ(main().text("mnudefault"), "&Setup");
    // No recent file: both recent-file separators still separate, the three items stay hidden.
    for (const char* separator : {"mnurecentfile_0", "mnurecentfile_4"}) {
        ASSERT_NE(item(separator), nullptr) << separator;
        EXPECT_TRUE(item(separator)->isSeparator()) << separator;
    }
    for (const char* hidden : {"mnurecentfile_1", "mnurecentfile_2", "mnurecentfile_3"}) {
        ASSERT_NE(item(hidden), nullptr) << hidden;
        EXPECT_FALSE(item(hidden)->isVisible()) << hidden;
    }
    EXPECT_EQ(recalculation_pass_count, 1);
}

// "British profiles" is a submenu holding U, J and C (it was a heading that did nothing, with the three
// loose beside it). By keys: the Profile menu opened, Up to its last item, Right into the submenu, Down to
// the family and Enter; each family's dialog opens beside the main window.
TEST_F(MainWindowMenus, BritishProfilesOpensASubmenuOfTheThreeFamilies)
{
    start("Euc");
    QMenu* profile = main().window()->findChild<QMenu*>("mnustiff");
    QMenu* british = main().window()->findChild<QMenu*>("mnup100");
    ASSERT_NE(profile, nullptr);
    ASSERT_NE(british, nullptr);
    ASSERT_EQ(british->actions().size(), 3);
    const struct {
        const char *item, *dialog;
    } families[] = {{"mnuu", "p101"}, {"mnuj", "p102"}, {"mnuc", "p103"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(british->actions()[i]->objectName().toStdString(), families[i].item);
        main().window()->menuBar()->setActiveAction(profile->menuAction());
        ASSERT_TRUE(QTest::qWaitFor([&] { return profile->isVisible(); })) << families[i].item;
        QTest::keyClick(profile, Qt::Key_Up);
        ASSERT_EQ(profile->activeAction(), british->menuAction());
        QTest::keyClick(profile, Qt::Key_Right);
        ASSERT_TRUE(QTest::qWaitFor([&] { return british->isVisible(); })) << families[i].item;
        for (int down = 0; down < i; ++down)
            QTest::keyClick(british, Qt::Key_Down);
        QTest::keyClick(british, Qt::Key_Return);
        QCoreApplication::processEvents();

        ASSERT_TRUE(Window_loaded(families[i].dialog)) << families[i].dialog;
        EXPECT_TRUE(Recorded_window(families[i].dialog).window_visible()) << families[i].dialog;
        EXPECT_FALSE(profile->isVisible());
    }
}

namespace {
struct Profile_case {
    const char* item;
    int section_type;
    const char* series_after;  // the series name before the click is "HEA"
    const char* dialog;
    bool modal;
};
void PrintTo(const Profile_case& c, std::ostream* os)
{
    *os << c.item;
}

class ProfileMenuItem : public MainWindowMenus, public testing::WithParamInterface<Profile_case> {};
}

// None of the family dialogs is built on screen yet: each is the recorded form of its table, which tells a
// modal show from a modeless one. The dialog itself recalculates, so the menu runs no pass.
TEST_P(ProfileMenuItem, SetsTheFamilyThenOpensItsDialog)
{
    const Profile_case c = GetParam();
    main();
    section_type = 1;
    section_series_name = "HEA";

    click(c.item);

    EXPECT_EQ(section_type, c.section_type);
    EXPECT_EQ(section_series_name, c.series_after);
    ASSERT_TRUE(Window_loaded(c.dialog));
    Recorded_form& dialog = Recorded_window(c.dialog);
    EXPECT_TRUE(dialog.window_visible());
    EXPECT_EQ(dialog.modal_shows, c.modal ? 1 : 0);
    EXPECT_EQ(recalculation_pass_count, 0);
}

// Family codes and dialogs as the Profile menu has always set them; the British families open modelessly.
INSTANTIATE_TEST_SUITE_P(
    AllItems, ProfileMenuItem,
    testing::Values(Profile_case{"mnup01", 1, "HEA", "p01", true}, Profile_case{"mnup02", 2, "HEB", "p02", true},
                    Profile_case{"mnup03", 3, "HEM", "p03", true}, Profile_case{"mnup04", 4, "IPE", "p04", true},
                    Profile_case{"mnup015", 15, "INP", "p15", true}, Profile_case{"mnup05", 5, "UPE", "p05", true},
                    Profile_case{"mnup16", 16, "HEA", "p16", true}, Profile_case{"mnup06", 6, "HEA", "p06", true},
                    Profile_case{"mnup07", 7, "HEA", "p07", true}, Profile_case{"mnup08", 8, "HEA", "p08", true},
                    Profile_case{"mnup09", 9, "HEA", "p09", true}, Profile_case{"mnup21", 21, "HEA", "p21", true},
                    Profile_case{"mnup22", 22, "HEA", "p22", true}, Profile_case{"mnup23", 23, "HEA", "p23", true},
                    Profile_case{"mnup27", 27, "HEA", "p27", true}, Profile_case{"mnup24", 24, "HEA", "p24", true},
                    Profile_case{"mnup25", 25, "HEA", "p25", true}, Profile_case{"mnup31", 31, "HEA", "p31", true},
                    Profile_case{"mnup41", 41, "HEA", "p41", true}, Profile_case{"mnuu", 101, "U", "p101", false},
                    Profile_case{"mnuj", 102, "J", "p102", false}, Profile_case{"mnuc", 103, "C", "p103", false}),
    [](const testing::TestParamInfo<Profile_case>& info) { return std::string(info.param.item); });

namespace {
struct Access_key_case {
    const char* annex;  // its language is the program's
    const char* save_as_key;  // the letter of Save As within the File menu
};
void PrintTo(const Access_key_case& c, std::ostream* os)
{
    *os << "annex " << c.annex;
}
class AccessKeys : public MainWindowMenus, public testing::WithParamInterface<Access_key_case> {
protected:
    // Escape until no menu is open and the menu bar has given the keyboard back.
    void escape_from_the_menus()
    {
        for (int i = 0; i < 3 && (QApplication::activePopupWidget() || main().focused_control() != "txtprosjekt"); ++i) {
            QWidget* popup = QApplication::activePopupWidget();
            Key_into_window(popup ? *popup : *main().window(), Qt::Key_Escape);
        }
    }
    QLineEdit& name() { return *static_cast<QLineEdit*>(main().widget("txtprosjekt")); }
};
}

// With the project name focused and its whole text selected (as Open leaves it), Alt and the marked letter
// open the File, Profile and Help menus in either language, and the name stays as it was; a letter that no
// title marks opens nothing and types nothing; AltGr (Ctrl+Alt) still types, and Ctrl keeps its editing
// keys. Within the File menu the marked letter of Save As opens its dialog, Alt let go or still held.
TEST_P(AccessKeys, OpenTheMenusAndNeverTypeIntoTheName)
{
    start(GetParam().annex);
    Activate_by_user(*main().window());
    Click_through_window(*main().widget("txtprosjekt"));
    QCoreApplication::processEvents();
    const QString shown = name().text();
    ASSERT_EQ(name().selectedText(), shown);
    const int passes = recalculation_pass_count;

    for (const auto& [key, menu] : {std::pair{Qt::Key_F, "mnufile"}, std::pair{Qt::Key_P, "mnustiff"},
                                    std::pair{Qt::Key_H, "mnuHjelp"}}) {
        Key_into_window(*main().window(), key, Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr) << menu;
        EXPECT_EQ(popup->objectName().toStdString(), menu);
        escape_from_the_menus();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << menu;
        EXPECT_EQ(main().focused_control(), "txtprosjekt") << menu;
        EXPECT_EQ(name().text(), shown) << menu;
        EXPECT_EQ(name().selectedText(), shown) << menu;
    }
    Key_into_window(*main().window(), Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(name().text(), shown);

    // AltGr types its character over the selection; Ctrl+Z takes it back, Ctrl+A, Ctrl+C, End and Ctrl+V
    // double the name, Ctrl+A and Ctrl+X empty it.
    QTest::keyClick(main().window()->windowHandle(), Qt::Key_At, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(name().text(), "@");
    Key_into_window(*main().window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(name().text(), shown);
    Key_into_window(*main().window(), Qt::Key_A, Qt::ControlModifier);
    Key_into_window(*main().window(), Qt::Key_C, Qt::ControlModifier);
    Key_into_window(*main().window(), Qt::Key_End);
    Key_into_window(*main().window(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(name().text(), shown + shown);
    Key_into_window(*main().window(), Qt::Key_A, Qt::ControlModifier);
    Key_into_window(*main().window(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(name().text(), "");

    Recorded_file_dialog_log().shown.clear();
    Key_into_window(*main().window(), Qt::Key_F, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    Type_into_window(*QApplication::activePopupWidget(), GetParam().save_as_key);
    ASSERT_EQ(Recorded_file_dialog_log().shown.size(), 1u);
    EXPECT_EQ(Recorded_file_dialog_log().shown[0].title, "Save As");

    // Alt held down through both letters chooses the same item: the open menu takes its letter.
    Keys_with_alt_held(*main().window(), std::string("f") + GetParam().save_as_key);
    ASSERT_EQ(Recorded_file_dialog_log().shown.size(), 2u);
    EXPECT_EQ(Recorded_file_dialog_log().shown[1].title, "Save As");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // A letter that no item of the open menu marks chooses nothing and types nothing.
    Keys_with_alt_held(*main().window(), "fq");
    EXPECT_EQ(Recorded_file_dialog_log().shown.size(), 2u);
    escape_from_the_menus();
    EXPECT_EQ(name().text(), "");
    EXPECT_EQ(recalculation_pass_count, passes);
}

INSTANTIATE_TEST_SUITE_P(Languages, AccessKeys,
                         testing::Values(Access_key_case{"Euc", "a"}, Access_key_case{"Nor", "o"}),
                         [](const testing::TestParamInfo<Access_key_case>& info) {
                             return std::string(info.param.annex);
                         });

namespace {
// The program's language (by its annex) and, for the repeat row, captions that the test gives items so that
// their letters repeat, as the Profile menu's rolled families once did.
struct Menu_keys_case {
    const char* label;
    const char* annex;
    std::vector<std::pair<const char*, const char*>> captions;
};
void PrintTo(const Menu_keys_case& c, std::ostream* os)
{
    *os << c.label;
}

// The capital of the letter an entry's caption marks as its access key (the key Qt matches); null if none.
QChar access_key(const QAction& entry)
{
    const QKeySequence key = QKeySequence::mnemonic(entry.text());
    return key.isEmpty() ? QChar() : QChar(static_cast<char16_t>(key[0].key()));
}

// The entries a user meets in a menu (or the bar): visible, no separators.
std::vector<QAction*> entries_of(const QWidget& menu)
{
    std::vector<QAction*> entries;
    for (QAction* a : menu.actions())
        if (a->isVisible() && !a->isSeparator())
            entries.push_back(a);
    return entries;
}

class MenuKeys : public MainWindowMenus, public testing::WithParamInterface<Menu_keys_case> {
protected:
    // A key typed while a menu is open, to the open menu's window as the display delivers it.
    static void type_key(QChar key)
    {
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        QTest::sendKeyEvent(QTest::Click, popup->windowHandle(), static_cast<Qt::Key>(key.unicode()),
                            QString(key.toLower()), Qt::NoModifier);
        QCoreApplication::processEvents();
    }
    static void close_menus()
    {
        for (int i = 0; i < 3 && QApplication::activePopupWidget(); ++i)
            Key_into_window(*QApplication::activePopupWidget(), Qt::Key_Escape);
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    }

    // Every entry of `menu` by its key, `open` bringing the menu up each time: an entry's key is its own, so
    // it chooses the entry at once (a submenu opens); a key that several entries share moves the mark to
    // the next of them with each press and chooses nothing until Enter chooses the one marked.
    void check_menu(QMenu& menu, const std::string& where, const std::function<void()>& open)
    {
        const std::vector<QAction*> entries = entries_of(menu);
        std::map<char16_t, std::vector<QAction*>> by_key;
        for (QAction* entry : entries) {
            const QChar key = access_key(*entry);
            EXPECT_FALSE(key.isNull()) << where << ": \"" << entry->text().toStdString() << "\" has no key";
            if (!key.isNull())
                by_key[key.unicode()].push_back(entry);
        }
        for (const auto& [key, sharing] : by_key) {
            const std::string label = where + " / " + sharing.front()->text().toStdString();
            open();
            ASSERT_EQ(QApplication::activePopupWidget(), &menu) << label;
            const QChar letter(key);
            chosen.clear();
            if (sharing.size() == 1) {
                QAction* entry = sharing.front();
                type_key(letter);
                if (!entry->menu()) {
                    EXPECT_EQ(chosen, std::vector<QAction*>{entry}) << label;
                    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << label;
                    continue;
                }
                ASSERT_EQ(QApplication::activePopupWidget(), entry->menu()) << label;
                close_menus();
                check_menu(*entry->menu(), label, [&] {
                    open();
                    type_key(letter);
                });
                continue;
            }
            // From the entry marked (the first when the menu opened by keys), round to the first again.
            QAction* marked = menu.activeAction();
            for (size_t press = 0; press <= sharing.size(); ++press) {
                const auto at = std::find(sharing.begin(), sharing.end(), marked);
                marked = at == sharing.end() || at + 1 == sharing.end() ? sharing.front() : *(at + 1);
                type_key(letter);
                EXPECT_EQ(menu.activeAction(), marked) << label << ", press " << press;
                EXPECT_TRUE(chosen.empty()) << label << ", press " << press;
            }
            QTest::keyClick(menu.windowHandle(), Qt::Key_Return);
            QCoreApplication::processEvents();
            EXPECT_EQ(chosen, std::vector<QAction*>{marked}) << label;
            close_menus();
        }
    }

    std::vector<QAction*> chosen;
};
}

// Every menu in both languages, recent files listed: every entry has a key; a key of one entry chooses it at
// once; a key that entries share (only where the test makes one) marks them in turn and Enter chooses. The
// menus' items keep their commands back (their signals blocked): the menus' own choice is what is seen. The
// bar's Setup and Print run theirs, which open their (recorded) dialogs.
TEST_P(MenuKeys, EveryEntryHasAKeyThatChoosesItOrMarksItsTwins)
{
    const Menu_keys_case& c = GetParam();
    start(c.annex);
    for (const char* file : {"/projects/b.zec3", "/projects/a.zec3"})
        Put_recent_file_first(file);
    Load_recent_files_menu();
    for (const auto& [item, caption] : c.captions)
        main().set_text(item, caption);
    Activate_by_user(*main().window());
    QMenuBar& bar = *main().window()->menuBar();
    for (QAction* entry : main().window()->findChildren<QAction*>())
        entry->blockSignals(entry->parent() != &bar || entry->menu());
    QObject::connect(&bar, &QMenuBar::triggered, &bar, [this](QAction* entry) { chosen.push_back(entry); });
    const int passes = recalculation_pass_count;

    // The bar: Alt and a title's letter open its menu, or run its command.
    for (QAction* title : entries_of(bar)) {
        const QChar key = access_key(*title);
        ASSERT_FALSE(key.isNull()) << title->text().toStdString();
        const std::string letter(1, static_cast<char>(key.toLower().toLatin1()));
        const auto open = [&] {
            Activate_by_user(*main().window());
            Keys_with_alt_held(*main().window(), letter);
        };
        if (QMenu* menu = title->menu()) {
            check_menu(*menu, title->text().toStdString(), open);
        } else {
            chosen.clear();
            open();
            EXPECT_EQ(chosen, std::vector<QAction*>{title}) << title->text().toStdString();
        }
    }
    EXPECT_EQ(recalculation_pass_count, passes);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, MenuKeys,
    testing::Values(Menu_keys_case{"English", "Euc", {}}, Menu_keys_case{"Norwegian", "Nor", {}},
                    Menu_keys_case{"RepeatedKeys", "Euc",
                                   {{"mnup01", "&HEA"}, {"mnup02", "&HEB"}, {"mnup03", "&HEM"}}}),
    [](const testing::TestParamInfo<Menu_keys_case>& info) { return std::string(info.param.label); });

TEST_F(MainWindowMenus, LanguageButtonsSwitchCaptionsAndTitleWithOnePass)
{
    start("Nor");
    ASSERT_EQ(language_code, "Nor");
    ASSERT_EQ(file_name, "New file");

    int passes = recalculation_pass_count;
    click_button("Cmd_eng");
    EXPECT_EQ(language_code, "Eng");
    EXPECT_EQ(main().text("Cmd_grid_krefter"), "Moments, shear and deformations");
    // The annex's English title padded to 25 characters, then the English separator.
    EXPECT_EQ(main().caption(), "Zolm EC3 + NA/Norway" + std::string(5, ' ') + "   : " + file_name);
    EXPECT_EQ(recalculation_pass_count, passes + 1);
    QCoreApplication::processEvents();
    ASSERT_TRUE(main().window()->grab().save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-norway-in-english.png"));

    passes = recalculation_pass_count;
    click_button("Cmd_nor");
    EXPECT_EQ(language_code, "Nor");
    EXPECT_EQ(main().text("Cmd_grid_krefter"), "Resultater langs bjelken");
    EXPECT_EQ(main().caption(), "Zolm EC3 + NA/Norge" + std::string(6, ' ') + " : " + file_name);
    EXPECT_EQ(recalculation_pass_count, passes + 1);
}

TEST_F(MainWindowMenus, LanguageButtonsDoNothingWhileBusy)
{
    start("Nor");
    for (const char* button : {"Cmd_eng", "Cmd_nor"}) {
        const std::string language = language_code;
        const std::string caption = main().caption();
        const std::string results_button = main().text("Cmd_grid_krefter");
        const int passes = recalculation_pass_count;
        busy = true;

        click_button(button);

        EXPECT_EQ(language_code, language) << button;
        EXPECT_EQ(main().caption(), caption) << button;
        EXPECT_EQ(main().text("Cmd_grid_krefter"), results_button) << button;
        EXPECT_EQ(recalculation_pass_count, passes) << button;
        // Into the other language for the next button.
        busy = false;
        click_button("Cmd_eng");
    }
}

TEST_F(MainWindowMenus, ContentsShowsTheHelpWindowAtTheContentsPage)
{
    Set_help_viewer(&help);
    start("Euc");

    click("mnuhelpcontents");
    QCoreApplication::processEvents();

    QWidget* window = help.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // A window of its own: no owner, and the main window stays usable beside it.
    EXPECT_EQ(window->parentWidget(), nullptr);
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(help.browser()->source(),
              QUrl::fromLocalFile(QString::fromStdString(Program_data_folder() + "/help/index.html")));
    EXPECT_FALSE(window->windowTitle().trimmed().isEmpty());
    EXPECT_FALSE(help.browser()->toPlainText().trimmed().isEmpty());
    EXPECT_TRUE(Recorded_message_log().shown.empty());
    EXPECT_EQ(recalculation_pass_count, 1);
    ASSERT_TRUE(window->grab().save(QString(ZOLM_TEST_BUILD_DIR) + "/zolm-ec3-help.png"));

    // No button closes the window: Escape does.
    const QPointer<QWidget> shown = window;
    Key_into_window(*window, Qt::Key_Escape);
    EXPECT_TRUE(!shown || !shown->isVisible());
    EXPECT_EQ(recalculation_pass_count, 1);
}

TEST_F(MainWindowMenus, HelpFollowsALinkAndASecondContentsBringsTheSameWindowBackToTheContents)
{
    Set_help_viewer(&help);
    start("Euc");
    click("mnuhelpcontents");
    QWidget* window = help.window();
    ASSERT_NE(window, nullptr);
    const QUrl contents = help.browser()->source();
    const QString contents_title = window->windowTitle();

    // The user goes to the first link of the contents with the keyboard and follows it.
    help.browser()->setFocus();
    QTest::keyClick(help.browser(), Qt::Key_Tab);
    QTest::keyClick(help.browser(), Qt::Key_Return);
    const QUrl followed = help.browser()->source();
    ASSERT_NE(followed.adjusted(QUrl::RemoveFragment), contents);
    EXPECT_TRUE(followed.isLocalFile());
    EXPECT_EQ(QFileInfo(followed.toLocalFile()).dir(), QFileInfo(contents.toLocalFile()).dir());
    EXPECT_NE(window->windowTitle(), contents_title);

    click("mnuhelpcontents");

    EXPECT_EQ(help.window(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(help.browser()->source(), contents);
    EXPECT_EQ(window->windowTitle(), contents_title);
    EXPECT_TRUE(Recorded_message_log().shown.empty());
    // Only the start-up's pass: the help changes nothing of the project.
    EXPECT_EQ(recalculation_pass_count, 1);
}

namespace {
struct Missing_help_case {
    const char* language;
    const char* text;
    const char* title;
};
void PrintTo(const Missing_help_case& c, std::ostream* os)
{
    *os << c.language;
}

class MissingHelp : public MainWindowMenus, public testing::WithParamInterface<Missing_help_case> {};
}

// The data folder without its help folder, every table still there: one message names the contents page in
// full, nothing opens and the program goes on.
TEST_P(MissingHelp, IsNamedOnceAndTheProgramRunsOn)
{
    const Missing_help_case c = GetParam();
    Set_help_viewer(&help);
    Data_folder_without folder("help");
    start("Euc");
    ASSERT_TRUE(Recorded_message_log().shown.empty());
    language_code = c.language;

    click("mnuhelpcontents");

    const auto& shown = Recorded_message_log().shown;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, c.text + folder.path() + "/help/index.html");
    EXPECT_EQ(shown[0].title, c.title);
    EXPECT_EQ(shown[0].icon, Msg_icon::warning);
    EXPECT_EQ(help.window(), nullptr);
    // The program goes on: the main window is open, not busy, and its commands still work.
    EXPECT_TRUE(main().window_visible());
    EXPECT_FALSE(busy);
    click("mnudefault");
    EXPECT_EQ(Recorded_window("frm_Zolm_EC3_default").modal_shows, 1);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(recalculation_pass_count, 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, MissingHelp,
                         testing::Values(Missing_help_case{"Eng", "Cannot find file : -", "Help"},
                                         Missing_help_case{"Nor", "Følgende fil finnes ikke : -", "Hjelp"}),
                         [](const testing::TestParamInfo<Missing_help_case>& info) {
                             return std::string(info.param.language);
                         });

TEST_F(MainWindowMenus, ExitUnloadsTheMainWindowAndTheWindowsThatCloseWithIt)
{
    start("Euc");
    for (const char* window : {"frm_B_egenlast", "frm_B_nyttelast", "frm_Zolm_EC3_about", "frm_Zolm_EC3_default"})
        Window(window);
    const int passes = recalculation_pass_count;

    click("mnuexit");
    QCoreApplication::processEvents();

    EXPECT_EQ(recalculation_pass_count, passes);
    for (const char* window :
         {main_window_name, "frm_B_egenlast", "frm_B_nyttelast", "frm_Zolm_EC3_about", "frm_Zolm_EC3_default"})
        EXPECT_FALSE(Window_loaded(window)) << window;
}

TEST_F(MainWindowMenus, SetupAndPrintOpenTheirDialogsModally)
{
    start("Euc");
    const int passes = recalculation_pass_count;

    click("mnudefault");
    click("mnuutskrift");

    EXPECT_EQ(Recorded_window("frm_Zolm_EC3_default").modal_shows, 1);
    EXPECT_EQ(Recorded_window("frm_Zolm_EC3_printout").modal_shows, 1);
    EXPECT_EQ(recalculation_pass_count, passes);
}

namespace {
struct About_case {
    const char* annex;
    const char* caption;
    const char* version_line;
    const char* basis_line;
};
void PrintTo(const About_case& c, std::ostream* os)
{
    *os << "annex " << c.annex;
}

class AboutItem : public MainWindowMenus, public testing::WithParamInterface<About_case> {};
}

TEST_P(AboutItem, ShowsTheAboutBoxModallyInTheLanguageOfTheWindow)
{
    const About_case c = GetParam();
    start(c.annex);
    // What the box shows while the menu waits for it; the user then closes it.
    struct Seen {
        bool modal = false;
        std::string caption, title, version, basis;
    } seen;
    QTimer::singleShot(0, [&seen] {
        auto& box = dynamic_cast<Qt_form&>(Window(about_window_name));
        seen = {box.window()->isModal(), box.caption(), box.text("ab1"), box.text("ab2"), box.text("ab3")};
        box.window()->close();
    });

    const int passes = recalculation_pass_count;

    click("mnuabout");

    EXPECT_EQ(recalculation_pass_count, passes);
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.caption, c.caption);
    EXPECT_EQ(seen.title, program_title);
    EXPECT_EQ(seen.version, c.version_line);
    EXPECT_EQ(seen.basis, c.basis_line);
    // Closing the box unloads it; the main window stays.
    EXPECT_FALSE(Window_loaded(about_window_name));
    EXPECT_TRUE(main().window_visible());
}

// The About box closes by a click on OK, by Space on OK (the one control the keys reach) and by Escape;
// each unloads it and leaves the main window as it was. The Help menu opens it by keys.
TEST_F(MainWindowMenus, TheAboutBoxClosesByOkAndByEscape)
{
    start("Euc");
    const int passes = recalculation_pass_count;
    const struct {
        const char* label;
        std::function<void(Qt_form&)> close;
    } ways[] = {
        {"click_on_ok", [](Qt_form& box) { Click_through_window(*box.widget("cmdOK")); }},
        {"space_on_ok", [](Qt_form& box) { Key_into_window(*box.window(), Qt::Key_Space); }},
        {"escape", [](Qt_form& box) { Key_into_window(*box.window(), Qt::Key_Escape); }},
    };
    for (const auto& way : ways) {
        bool closed_by_it = false;
        Activate_by_user(*main().window());
        Key_into_window(*main().window(), Qt::Key_H, Qt::AltModifier);
        QWidget* help_menu = QApplication::activePopupWidget();
        ASSERT_NE(help_menu, nullptr) << way.label;
        const bool came_up = While_modal_up(
            about_window_name, [&] { Type_into_window(*help_menu, "a"); },
            [&](Qt_form& box) {
                EXPECT_EQ(box.focused_control(), "cmdOK") << way.label;
                way.close(box);
                closed_by_it = !Window_loaded(about_window_name);
            });
        EXPECT_TRUE(came_up) << way.label;
        EXPECT_TRUE(closed_by_it) << way.label;
    }
    EXPECT_TRUE(main().window_visible());
    EXPECT_EQ(recalculation_pass_count, passes);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, AboutItem,
    testing::Values(About_case{"Euc", "About Zolm EC3", "Version:  1.1.0", "Beam program according to EC3 + NA "},
                    About_case{"Nor", "Om Zolm EC3", "Versjon:  1.1.0", "Bjelkeprogram ifølge EC3 + NA "}),
    [](const testing::TestParamInfo<About_case>& info) { return std::string(info.param.annex); });
