// The test programs' reporter of unknown names.
#include "support/unknown_name_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {
// The innermost live Expected_unknown_names; while it is null every unknown name fails the running
// test.
Expected_unknown_names* expecting = nullptr;
}

class Test_name_reporter : public Unknown_name_reporter {
public:
    void report(const Unknown_name& name) override
    {
        if (!expecting) {
            // An empty control marks an unknown window name.
            if (name.control.empty())
                ADD_FAILURE() << "no window has the name \"" << name.window << "\"";
            else
                ADD_FAILURE() << "window \"" << name.window << "\" has no control \"" << name.control << "\"";
            return;
        }
        auto& seen = expecting->seen_;
        // Each distinct name is kept once, in the order it was first reported.
        if (std::find(seen.begin(), seen.end(), name) == seen.end())
            seen.push_back(name);
    }
};

void Install_test_name_reporter()
{
    static Test_name_reporter reporter;
    Set_unknown_name_reporter(&reporter);
}

// The previous scope is saved and restored by the destructor, so nested scopes must end innermost
// first.
Expected_unknown_names::Expected_unknown_names() : outer_(expecting)
{
    expecting = this;
}

Expected_unknown_names::~Expected_unknown_names()
{
    expecting = outer_;
}

void PrintTo(const Unknown_name& name, std::ostream* out)
{
    *out << name.window;
    // Example: window "dlg" with control "txt" prints dlg/txt.
    if (!name.control.empty())
        *out << "/" << name.control;
}
