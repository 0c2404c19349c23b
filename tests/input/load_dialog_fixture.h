// Test helpers for the load dialogs: a beam of equal spans with simple supports, typing a row into a grid
// of the recorded dialog, and reading back the messages shown.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/load_grids.h"
#include "model/model.h"
#include "platform/messages.h"
#include "platform/windows.h"

inline Recorded_form& Dialog(Load_case load_case)
{
    return Recorded_window(Load_dialog_of(load_case).window_name);
}

// Spans 1..count of `length` m, every support "R".
inline void Make_beam(int count, float length)
{
    span_count = static_cast<int16_t>(count);
    n_nodes = static_cast<int16_t>(count + 1);
    for (int s = 1; s <= max_spans; ++s)
        span_length[s] = s <= count ? length : 0.0f;
    for (int node = 1; node <= max_nodes; ++node)
        node_support_code[node] = "R";
}

// Types the texts of one row, span field first, as the user leaves them (no field rule runs), into the
// recorded dialog or the one on screen.
inline void Type_row(Load_case load_case, Load_kind kind, int row, const std::vector<std::string>& texts)
{
    const Load_grid& grid = Load_grid_of(load_case, kind);
    Form& form = Window(Load_dialog_of(load_case).window_name);
    form.set_text(grid.span_field(row), texts.at(0));
    for (size_t column = 1; column < texts.size(); ++column)
        form.set_text(grid.value_field(static_cast<int>(column - 1), row), texts[column]);
}

// Titles and texts of the message boxes shown so far.
inline std::vector<std::string> Shown_texts()
{
    std::vector<std::string> texts;
    for (const auto& entry : Recorded_message_log().shown)
        texts.push_back(entry.text);
    return texts;
}

inline std::string Last_title()
{
    const auto& shown = Recorded_message_log().shown;
    return shown.empty() ? std::string() : shown.back().title;
}
