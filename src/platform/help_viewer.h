// The program's help: pages of HTML in the data folder, shown in a help window of the program's own that
// follows the links between the pages itself. On screen the Qt side shows the window; headless, the pages
// asked for are only recorded.
#pragma once
#include <string>
#include <vector>

class Help_viewer {
public:
    virtual ~Help_viewer() = default;
    // Shows the page at `path` (a full path to a readable file) in the help window, opening the window or
    // bringing the open one to the front at that page.
    virtual void show_page(const std::string& path) = 0;
};

class Recorded_help : public Help_viewer {
public:
    void show_page(const std::string& path) override { shown.push_back(path); }
    std::vector<std::string> shown;
};

Help_viewer& Help();
// Installs the viewer the program uses (not owned); nullptr returns to the recording one.
void Set_help_viewer(Help_viewer* viewer);
// The recording viewer (what headless tests inspect).
Recorded_help& Recorded_help_log();
