// Tests of opening a project: the program started as a user starts it, the project files written by the
// program's own writers from a model the test sets up, and the program started afresh to open them.
#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "app/start_up.h"
#include "files/project_reading.h"
#include "files/project_record.h"
#include "files/project_writers.h"
#include "input/load_grids.h"
#include "input/load_row_reading.h"
#include "model/section_types.h"
#include "model/model.h"
#include "platform/messages.h"
#include "platform/number_format.h"
#include "platform/number_input.h"
#include "platform/test_support.h"
#include "platform/windows.h"
#include "support/temp_config_folder.h"

// The record Save writes of the current model (through its encoded bytes, as a file holds them).
inline Project_record Saved_record()
{
    Project_record record;
    EXPECT_TRUE(Write_project_model_part(record, Save_command::save));
    EXPECT_TRUE(Write_project_steel_part(record, Save_command::save));
    const auto bytes = Encode_project_record(record);
    EXPECT_TRUE(bytes.has_value());
    const auto decoded = bytes ? Decode_project_record(*bytes) : std::nullopt;
    EXPECT_TRUE(decoded.has_value());
    return decoded.value_or(record);
}

// A second run of the program, which opens the file (headless: every window a recorded one).
inline void Restart_program()
{
    model_reset();
    platform_reset_recorded();
    Main_form_load();
    Recorded_message_log().shown.clear();
}

class Project_file_fixture : public testing::Test {
protected:
    void SetUp() override
    {
        Main_form_load();
        Recorded_message_log().shown.clear();
    }
    void TearDown() override { Set_system_decimal_mark('.'); }

    Temp_config_folder config;
};

// A case's label as the name of its test: every character but a letter or a digit becomes "_".
inline std::string Test_name_of_label(const char* label)
{
    std::string name = label;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

// The byte offsets at which the files of two records differ (empty when they are the same file), for a
// message that names the fields.
inline std::vector<size_t> Differing_offsets(const Project_record& a, const Project_record& b)
{
    const auto bytes_a = Encode_project_record(a);
    const auto bytes_b = Encode_project_record(b);
    std::vector<size_t> offsets;
    if (!bytes_a || !bytes_b)
        return {0};
    for (size_t i = 0; i < bytes_a->size(); ++i)
        if ((*bytes_a)[i] != (*bytes_b)[i])
            offsets.push_back(i);
    return offsets;
}

// A row of loads as the dialogs leave it: the next row of its grid, which the writers take, and its list
// element: span, then the values in the dialog's column order (in hundredths, as the fields show them).
inline void Put_load(Load_case load_case, Load_kind kind, int16_t span, std::initializer_list<float> values)
{
    const Load_grid& grid = Load_grid_of(load_case, kind);
    Form& dialog = Load_form(load_case);
    const int j = ++*grid.count;
    grid.span_list[j] = span;
    dialog.set_text(grid.span_field(j - 1), Format_number(span, "0"));
    int column = 0;
    for (float value : values) {
        dialog.set_text(grid.value_field(column, j - 1), Format_number(value, "0.00"));
        grid.value_lists[column++][j] = value;
    }
}

// No load in any list or grid row.
inline void Clear_load_lists()
{
    for (Load_case load_case : {Load_case::g, Load_case::q1, Load_case::q2})
        for (Load_kind kind : {Load_kind::uniform, Load_kind::trapezoid, Load_kind::point, Load_kind::moment}) {
            const Load_grid& grid = Load_grid_of(load_case, kind);
            *grid.count = 0;
            Form& dialog = Load_form(load_case);
            for (int row = 0; row < grid.rows; ++row) {
                dialog.set_text(grid.span_field(row), "");
                for (size_t column = 0; column < grid.value_columns.size(); ++column)
                    dialog.set_text(grid.value_field(static_cast<int>(column), row), "");
            }
        }
}

// Spans 1..count of the given lengths (m) between the two end supports; interior supports simple.
inline void Set_beam(const std::vector<float>& lengths, const std::string& start, const std::string& end)
{
    span_count = static_cast<int16_t>(lengths.size());
    n_nodes = static_cast<int16_t>(span_count + 1);
    int s = 0;
    for (float length : lengths)
        span_length[++s] = length;
    start_support_code = start;
    end_support_code = end;
    for (int node = 1; node <= n_nodes; ++node)
        node_support_code[node] = "R";
    node_support_code[1] = start;
    node_support_code[n_nodes] = end;
}

// The three-span project of the tests, entered as the program's dialogs leave the model (loads and
// positions in hundredths, as the load fields keep them): spans 4, 6 and 5 m, free at the start and fixed
// at the end, annex "Swe" in class 1, a welded singly symmetric I with typed moment factors on span 2.
inline void Enter_three_span_project()
{
    Main_form().set_text("txtprosjekt", "Project 1");
    Main_form().set_text("txtid", "Girder B2");
    Set_beam({4.0f, 6.0f, 5.0f}, "F", "I");
    annex_code = "Swe";
    safety_class_swe = 1;
    design_situation = "610b";
    load_combination_type = 2;
    psi0_index_q1 = 3;
    psi0_index_q2 = 4;
    self_weight_on = true;

    Clear_load_lists();
    Put_load(Load_case::g, Load_kind::uniform, 1, {2.0f});
    Put_load(Load_case::g, Load_kind::uniform, 3, {1.5f});
    Put_load(Load_case::g, Load_kind::trapezoid, 2, {1.0f, 3.0f, 0.5f, 4.5f});
    Put_load(Load_case::g, Load_kind::point, 2, {10.0f, 3.0f});
    Put_load(Load_case::g, Load_kind::moment, 3, {5.0f, 2.5f});
    Put_load(Load_case::q1, Load_kind::uniform, 2, {4.0f});
    Put_load(Load_case::q1, Load_kind::trapezoid, 3, {2.0f, 2.5f, 1.0f, 4.0f});
    Put_load(Load_case::q1, Load_kind::point, 1, {7.5f, 2.0f});
    Put_load(Load_case::q1, Load_kind::moment, 2, {-3.25f, 1.5f});
    Put_load(Load_case::q2, Load_kind::uniform, 3, {1.25f});
    Put_load(Load_case::q2, Load_kind::trapezoid, 1, {0.5f, 1.0f, 0.25f, 3.75f});
    Put_load(Load_case::q2, Load_kind::point, 3, {4.0f, 2.25f});
    Put_load(Load_case::q2, Load_kind::moment, 1, {2.0f, 1.75f});

    section_type = section_mono_i;
    mono_i_h = 500;
    mono_i_b1 = 200;
    mono_i_b2 = 300;
    mono_i_tw = 10;
    mono_i_tf1 = 16;
    mono_i_tf2 = 20;
    ltb_check_off = false;
    ltb_max_abs_moment = true;
    load_level_option = 3;
    load_level_z = 150.4f;
    option_elastic_design = -1;
    option_no_flange_buckling = -1;
    c_manual_on[2] = true;
    c_typed_bot[2] = true;
    c_typed_top[2] = true;
    c1_manual_bot[2] = 1.13f;
    c2_manual_bot[2] = 0.45f;
    c3_manual_bot[2] = 0.53f;
    c1_manual_top[2] = 1.35f;
    c2_manual_top[2] = 0.59f;
    c3_manual_top[2] = 0.41f;
    // A new span count gives every span k = 1.0 (option 2).
    for (int s = 1; s <= 3; ++s) {
        ltb_k_option_top[s] = ltb_k_option_bot[s] = 2;
        ltb_k_top[s] = ltb_k_bot[s] = 1.0f;
    }
    ltb_k_option_top[2] = 5;
    ltb_k_top[2] = 0.85f;
    ltb_restraints_top[1] = 2;
    bot_flange_restrained[3] = -1;
    web_stiffener_flag[2] = 1;
    web_stiffener_spacing[2] = 1500;
    end_stiffener_type[3] = 1;
}
