// The four grids of the three load dialogs: their control arrays, the load lists each column writes and
// the fields Enter and Tab lead to. Every load procedure finds its controls and lists through this table.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/loads.h"

constexpr int uniform_rows = 5;
constexpr int trapezoid_rows = 10;
constexpr int point_rows = 10;
constexpr int moment_rows = 6;
constexpr int max_grid_rows = 10;

// One grid of one dialog. Row i (0-based control index) writes element i + 1 of each list.
struct Load_grid {
    Load_kind kind;
    int rows;
    std::string span_column;                 // control array of the span fields
    std::vector<std::string> value_columns;  // control arrays of the value fields, left to right
    int16_t* span_list;                      // elements 1..rows
    std::vector<float*> value_lists;         // one per value column, elements 1..rows
    int16_t* count;
    std::string next_frame_field;            // Enter in an empty span field goes here (control name)
    std::string last_row_target;             // Enter in the last field of the last row goes here

    std::string span_field(int row) const;
    std::string value_field(int column, int row) const;
};

// One load dialog with its grids and buttons.
struct Load_dialog {
    Load_case load_case;
    std::string window_name;  // "frm_B_egenlast", "frm_B_nyttelast", "frm_B_nyttelast_2"
    std::string ok_button;
    std::string clear_button;
    std::string main_picture;  // its load diagram on the main window
    Load_grid uniform;
    Load_grid trapezoid;
    Load_grid point;
    Load_grid moment;

    const Load_grid& grid(Load_kind kind) const;
};

const Load_dialog& Load_dialog_of(Load_case load_case);
const Load_grid& Load_grid_of(Load_case load_case, Load_kind kind);
