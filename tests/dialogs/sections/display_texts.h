// Checking what a section display wrote, on a point and a comma system: each control's text as the user
// reads it on either system.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/model.h"
#include "platform/windows.h"

struct Text_case {
    const char* control;
    const char* point_text;
    const char* comma_text;
};

// Runs `show` on a point and then on a comma system and checks every control of `dialog` after each run.
inline void Expect_texts_on_both_systems(const std::function<void()>& show, const char* dialog,
                                         const std::vector<Text_case>& cases)
{
    for (int16_t comma : {0, -1}) {
        decimal_comma = comma;
        show();
        const Recorded_form& form = Recorded_window(dialog);
        for (const Text_case& c : cases)
            EXPECT_EQ(form.text(c.control), comma ? c.comma_text : c.point_text)
                << dialog << " " << c.control << (comma ? " (comma)" : " (point)");
    }
}
