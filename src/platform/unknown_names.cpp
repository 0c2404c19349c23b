// The reporter of unknown names in use, standard error unless one is installed.
#include "platform/unknown_names.h"

#include <cstdio>

namespace {
// Not owned; while it is nullptr, reports go to the standard-error reporter below.
Unknown_name_reporter* installed = nullptr;

Unknown_name_reporter& reporter()
{
    // A function-local static built on first use, so its set of names already reported lasts
    // across all reports made while no reporter is installed.
    static Stderr_name_reporter standard_error;
    return installed ? *installed : standard_error;
}
}

void Stderr_name_reporter::report(const Unknown_name& name)
{
    // The second member of insert's result is false for a pair already in the set, so each window
    // and control pair prints once; a window's own entry carries an empty control.
    if (!reported_.insert({name.window, name.control}).second)
        return;
    if (name.control.empty())
        std::fprintf(stderr, "zolm-ec3: no window has the name \"%s\"\n", name.window.c_str());
    else
        std::fprintf(stderr, "zolm-ec3: window \"%s\" has no control \"%s\"\n", name.window.c_str(),
                     name.control.c_str());
}

void Set_unknown_name_reporter(Unknown_name_reporter* r)
{
    installed = r;
}

void Report_unknown_control(const std::string& window, const std::string& control)
{
    reporter().report({window, control});
}

void Report_unknown_window(const std::string& window)
{
    reporter().report({window, {}});
}
