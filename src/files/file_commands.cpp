// Open, Save and Save As of the File menu.
#include "files/file_commands.h"

#include <sys/stat.h>

#include <cerrno>
#include <optional>
#include <vector>

#include "analysis/recalculation.h"
#include "checks/check_labels.h"
#include "checks/detailed_results_controls.h"
#include "diagrams/results_grid_window.h"
#include "files/file_command_messages.h"
#include "files/project_reading.h"
#include "files/project_record.h"
#include "files/project_writers.h"
#include "files/recent_files.h"
#include "model/model.h"
#include "platform/file_dialogs.h"
#include "platform/record_codec.h"
#include "platform/windows.h"

namespace {
// The caption the file commands write; the recalculation's title routine writes another separator, which
// is how Open tells a file saved a moment ago from one the user has worked on since.
constexpr const char* file_command_separator = "  :  ";

bool is_new_file_text(const std::string& name)
{
    return name == "New File" || name == "New file";
}

// The dialog's settings common to both commands.
File_dialog_request dialog_request(File_dialog_kind kind, const char* title)
{
    File_dialog_request request;
    request.kind = kind;
    request.filter = file_dialog_filter;
    request.initial_name = file_dialog_filter;
    request.default_suffix = file_dialog_ext;
    request.initial_folder = last_folder;
    request.title = title;  // the same in both languages
    request.ask_before_replacing = kind == File_dialog_kind::save;
    return request;
}

// The path the user chose, with the default extension; nullopt after the cancel message.
std::optional<std::string> chosen_path(File_dialog_kind kind, const char* title, File_command_message cancelled)
{
    const std::optional<std::string> chosen = File_dialogs().choose(dialog_request(kind, title));
    if (!chosen) {
        Show_file_command_message(cancelled);
        return std::nullopt;
    }
    return With_default_suffix(*chosen, file_dialog_ext);
}

// A dialog left with the filter itself in its file-name box chose no file.
bool names_the_filter(const std::string& path)
{
    return path == file_dialog_filter || path.ends_with("/" + file_dialog_filter);
}

// The results on screen belong to the input on screen: a pass that stopped at an input error of a newly
// read project left the previous project's results standing.
void clear_previous_results()
{
    Clear_check_labels();
    Form& main = Main_form();
    for (int k = 0; k < max_spans; ++k)
        main.set_text(Control_name("Lbl_ok", k), "");
    Show_diagram_label_columns();
    main.picture("Picresult").clear();
    main.picture("Picdisp").clear();
    Unload_window(detailed_results_window_name);
    Unload_window(results_grid_window_name);
}

void open_command()
{
    const std::optional<std::string> path = chosen_path(File_dialog_kind::open, "Open",
                                                        File_command_message::open_cancelled);
    if (!path)
        return;
    last_folder = Folder_of_path(*path);
    if (names_the_filter(*path))
        return;
    if (Project_file_missing(*path)) {
        Show_file_command_message(File_command_message::missing_file, *path);
        return;
    }
    if (Main_form().caption() == caption_title + file_command_separator + *path) {
        Show_file_command_message(File_command_message::already_open);
        return;
    }
    // A file that could not be read is no project to come back to.
    if (!Open_project_file(*path))
        return;
    Put_recent_file_first(*path);
    Load_recent_files_menu();
}

void save_as_command()
{
    const std::optional<std::string> path = chosen_path(File_dialog_kind::save, "Save As",
                                                        File_command_message::save_as_cancelled);
    if (!path || names_the_filter(*path))
        return;
    last_folder = Folder_of_path(*path);
    if (!Save_project_file_as(*path))
        return;
    file_name = *path;
    Main_form().set_caption(caption_title + file_command_separator + file_name);
    Put_recent_file_first(*path);
    Load_recent_files_menu();
}

void save_command()
{
    // Either new-file text, whichever language the project was made in.
    if (is_new_file_text(file_name)) {
        save_as_command();
        return;
    }
    static_cast<void>(Save_project_file(file_name));
}
}

void File_menu_command(int16_t index)
{
    switch (index) {
    case 1: open_command(); break;
    case 2: save_command(); break;
    case 3: save_as_command(); break;
    default: break;  // an index, not an enumeration: nothing else is a command
    }
}

bool Open_project_file(const std::string& path)
{
    const std::string previous_file_name = file_name;
    file_name = path;
    Form& main = Main_form();
    main.set_caption(caption_title + file_command_separator + path);
    const auto refused = [&] {
        file_name = previous_file_name;
        main.set_caption(saved_window_caption);
        busy = false;
        return false;
    };

    const File_head head = Read_regular_file_head(path, project_record_length);
    if (head.outcome != File_head::Outcome::read) {
        Show_file_command_message(File_command_message::unreadable_file);
        return refused();
    }
    // A file shorter than the fields it states holds no whole project; its missing bytes would read as
    // zeros, which the project check need not catch.
    const std::optional<Project_record> record = Decode_project_record(head.bytes);
    if (!record || head.bytes.size() < Project_fields_length(*record)) {
        Show_file_command_message(File_command_message::incompatible_file, version);
        return refused();
    }
    if (!Read_project(*record))
        return refused();
    Recalculate_all();
    if (!results_current && (any_input_error || load_input_error))
        clear_previous_results();
    return true;
}

namespace {
bool save_record(const std::string& path, Save_command command)
{
    const File_command_message failed =
        command == Save_command::save ? File_command_message::save_failed : File_command_message::save_as_failed;
    Project_record record;
    // A writer that fails has told the user why; a second box saying the same in other words would only
    // make the user click twice. Save As's steel writer is the one that leaves the telling to its command.
    if (!Write_project_model_part(record, command))
        return false;
    if (!Write_project_steel_part(record, command)) {
        if (command == Save_command::save_as)
            Show_file_command_message(failed);
        return false;
    }
    const std::optional<std::vector<uint8_t>> bytes = Encode_project_record(record);
    if (bytes && Write_file_bytes_atomic(path, *bytes))
        return true;
    Show_file_command_message(failed);
    return false;
}
}

bool Save_project_file(const std::string& path)
{
    return save_record(path, Save_command::save);
}

bool Save_project_file_as(const std::string& path)
{
    return save_record(path, Save_command::save_as);
}

bool Project_file_missing(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}
