// Names that core code used but no window has: a control outside its window's control table, or a window
// without a table. Such a name is a fault of the program (mistyped, or a control no one has built yet),
// never of the user's input, so it is reported instead of being kept quietly: the program writes one line
// on standard error per name; the test programs install a reporter that fails the running test.
#pragma once
#include <set>
#include <string>
#include <utility>

struct Unknown_name {
    std::string window;
    std::string control;  // empty: the window itself has no table
    bool operator==(const Unknown_name&) const = default;
};

class Unknown_name_reporter {
public:
    virtual ~Unknown_name_reporter() = default;
    virtual void report(const Unknown_name& name) = 0;
};

// One line on standard error the first time a name is reported.
class Stderr_name_reporter : public Unknown_name_reporter {
public:
    void report(const Unknown_name& name) override;

private:
    std::set<std::pair<std::string, std::string>> reported_;
};

// Installs the reporter in use (not owned); nullptr returns to standard error.
void Set_unknown_name_reporter(Unknown_name_reporter* reporter);

void Report_unknown_control(const std::string& window, const std::string& control);
void Report_unknown_window(const std::string& window);
