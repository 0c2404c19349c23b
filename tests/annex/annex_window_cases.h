// The window an annex code opens, for the tests of the two openers (the Setup dialog's psi0 button and the
// main window's formula button): after an opening, only that window of the thirteen is loaded, shown once,
// modally.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annex/info_windows.h"
#include "platform/windows.h"

struct Annex_window {
    const char* annex;
    const char* window;  // nullptr: none
};

inline void Expect_only_shown_modally(const Annex_window& c)
{
    for (const Annex_info_window& w : Annex_info_windows()) {
        const bool chosen = c.window && w.name == c.window;
        EXPECT_EQ(Window_loaded(w.name), chosen) << w.name;
        if (chosen) {
            EXPECT_EQ(Recorded_window(w.name).shows, std::vector<Show_kind>{Show_kind::modal});
        }
    }
}

// "Uk " (with its blank) and the empty code named so that a test name can hold them.
inline std::string Annex_case_name(const testing::TestParamInfo<Annex_window>& info)
{
    const std::string a = info.param.annex;
    return a == "Uk " ? "UkWithBlank" : a.empty() ? "Empty" : a;
}
