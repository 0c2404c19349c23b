// The Open and Save As file dialogs: the program asks for a path with a request (kind, filter, initial name
// and folder, title, default suffix, overwrite question) and gets the chosen full path back, or nothing when
// the user cancelled. The Qt side shows a QFileDialog; the recording one (tests, headless) answers with
// scripted paths and keeps every request. A chosen path is only ever a file's name: nothing runs it.
#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

enum class File_dialog_kind { open, save };

struct File_dialog_request {
    File_dialog_kind kind = File_dialog_kind::open;
    std::string filter;          // "*.zec3": names ending in ".ZEC3" or ".Zec3" are listed too
    std::string filter_name;     // "Zolm EC3 project": what the dialog's list of filters calls it
    std::string initial_name;    // the text of the file-name box
    std::string initial_folder;  // the folder shown first
    std::string title;
    std::string default_suffix;  // "zec3", without the dot
    bool ask_before_replacing = false;  // Save As: the user confirms replacing an existing file
};

class File_dialog_service {
public:
    virtual ~File_dialog_service() = default;
    // The chosen full path; nullopt when the user cancelled.
    virtual std::optional<std::string> choose(const File_dialog_request& request) = 0;
};

class Recorded_file_dialogs : public File_dialog_service {
public:
    // Answers with the next scripted path (nullopt: cancel); with none left, cancels.
    std::optional<std::string> choose(const File_dialog_request& request) override;

    std::deque<std::optional<std::string>> answers;
    std::vector<File_dialog_request> shown;
};

File_dialog_service& File_dialogs();
// Installs the service the program uses (not owned); nullptr returns to the recording one.
void Set_file_dialog_service(File_dialog_service* service);
Recorded_file_dialogs& Recorded_file_dialog_log();

// The path with "." and the suffix added when its file name has no extension of its own (no dot after the
// name's first character): "/a/beam" gives "/a/beam.zec3", "/a/beam.ZEC3" and "/a.b/c.txt" stay. Any
// dialog may ignore the suffix it was given, so the program adds it itself.
std::string With_default_suffix(const std::string& path, const std::string& suffix);
// The folder part of a full path ("/a/b/c.zec3" gives "/a/b", "/c.zec3" gives "/"); empty without a "/".
std::string Folder_of_path(const std::string& path);
