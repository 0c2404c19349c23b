// Tests of the File menu on the real main window (offscreen): the program started as a user starts it, the
// File menu's items triggered as a click does, the recording file dialog answering with the paths a test
// scripts, and the project files in a fixture folder of their own.
#pragma once
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/buckling/buckling_pictures.h"
#include "files/file_commands.h"
#include "files/project_file_fixture.h"
#include "files/recent_files.h"
#include "model/model.h"
#include "platform/file_dialogs.h"
#include "platform/messages.h"
#include "platform/settings_store.h"
#include "support/fixture_folder.h"
#include "support/main_window_fixture.h"
#include "support/qt_test_windows.h"
#include "support/temp_config_folder.h"

class File_menu_fixture : public Main_window_fixture {
protected:
    void SetUp() override
    {
        Main_window_fixture::SetUp();
        Register_buckling_pictures();
    }

    void start(const char* annex = "Euc")
    {
        start_program_under(annex);
        Recorded_message_log().shown.clear();
    }
    // The program closed and started again: the windows and the model are new, the user's settings (the
    // recent-files list among them) stay.
    void restart()
    {
        Unload_all_windows();
        model_reset();
        Main_form_load();
        Recorded_message_log().shown.clear();
    }

    // The user clicks the menu item.
    void click(const std::string& item)
    {
        QAction* action = main().window()->findChild<QAction*>(QString::fromStdString(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
        QCoreApplication::processEvents();
    }
    // The G load dialog opened from the main window; `inside` works in it and ends with OK.
    void in_g_dialog(const std::function<void(Qt_form&)>& inside)
    {
        // The main window active before the dialog's wait starts: activating it runs pending timers.
        Activate_by_user(*main().window());
        EXPECT_TRUE(While_modal_up(
            "frm_B_egenlast", [&] { Click_through_window(*main().widget("Cmdegenlast")); },
            [&](Qt_form& g) {
                inside(g);
                Click_through_window(*g.widget("Cmdok_e"));
            }));
    }

    // What the user does in the next file dialog: a path chosen, or cancel (nullopt).
    void answer_dialog(const std::optional<std::string>& path) { Recorded_file_dialog_log().answers.push_back(path); }
    const std::vector<File_dialog_request>& dialogs_shown() const { return Recorded_file_dialog_log().shown; }

    std::string path_of(const std::string& name) const { return folder.path() + "/" + name; }
    // A project file of the current model under `name`, its project name `project` (what tells the files
    // apart once opened).
    std::string project_file(const std::string& name, const std::string& project)
    {
        Main_form().set_text("txtprosjekt", project);
        const std::string path = path_of(name);
        EXPECT_TRUE(Save_project_file(path));
        return path;
    }

    // A one-span project free at its start and simply supported at its end: its first pass stops at the
    // input check (the supports leave it unstable).
    std::string unstable_one_span_file()
    {
        Set_beam({4.0f}, "F", "R");
        Clear_load_lists();
        Put_load(Load_case::g, Load_kind::uniform, 1, {2.0f});
        return project_file("unstable.zec3", "Unstable");
    }

    static void store_recent(const std::vector<std::string>& paths)
    {
        for (size_t i = 0; i < paths.size(); ++i)
            Settings().set_value(recent_files_app, recent_files_section, "RecentFile" + std::to_string(i + 1),
                                 paths[i]);
    }
    static std::vector<std::string> stored_recent()
    {
        std::vector<std::string> paths;
        for (int i = 1; i <= max_recent_files; ++i)
            if (std::string path = Settings().value(recent_files_app, recent_files_section,
                                                    "RecentFile" + std::to_string(i));
                !path.empty())
                paths.push_back(path);
        return paths;
    }

    static const std::vector<Recorded_messages::Entry>& shown() { return Recorded_message_log().shown; }
    static std::vector<std::string> shown_texts()
    {
        std::vector<std::string> texts;
        for (const auto& entry : shown())
            texts.push_back(entry.text);
        return texts;
    }

    std::string file_command_caption(const std::string& path) const { return caption_title + "  :  " + path; }
    std::string project_shown() { return main().text("txtprosjekt"); }

    Temp_config_folder config;
    Fixture_folder folder;
};
