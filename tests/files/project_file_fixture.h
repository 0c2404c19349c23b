// Tests of opening a project: the program started as a user starts it, the project files written by the
// program's own writers from a model the test sets up, and the program started afresh to open them.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/start_up.h"
#include "files/project_reading.h"
#include "files/project_record.h"
#include "files/project_writers.h"
#include "input/load_grids.h"
#include "model/model.h"
#include "platform/messages.h"
#include "platform/number_input.h"
#include "platform/test_support.h"
#include "platform/windows.h"
#include "support/temp_config_folder.h"

class Project_file_fixture : public testing::Test {
protected:
    void SetUp() override
    {
        Main_form_load();
        Recorded_message_log().shown.clear();
    }
    void TearDown() override { Set_system_decimal_mark('.'); }

    // The record Save writes of the current model (through its encoded bytes, as a file holds them).
    static Project_record saved_record()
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

    // A second run of the program, which opens the file.
    static void restart_program()
    {
        model_reset();
        platform_reset_recorded();
        Main_form_load();
        Recorded_message_log().shown.clear();
    }

    Temp_config_folder config;
};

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

// A row of loads in the lists the writers take: span, then the values in the dialog's column order.
inline void Put_load(Load_case load_case, Load_kind kind, int16_t span, std::initializer_list<float> values)
{
    const Load_grid& grid = Load_grid_of(load_case, kind);
    const int j = ++*grid.count;
    grid.span_list[j] = span;
    int column = 0;
    for (float value : values)
        grid.value_lists[column++][j] = value;
}

inline void Clear_load_lists()
{
    for (Load_case load_case : {Load_case::g, Load_case::q1, Load_case::q2})
        for (Load_kind kind : {Load_kind::uniform, Load_kind::trapezoid, Load_kind::point, Load_kind::moment})
            *Load_grid_of(load_case, kind).count = 0;
}

// Spans 1..count of the given lengths (m) between the two end supports; interior supports simple.
inline void Set_beam(std::initializer_list<float> lengths, const std::string& start, const std::string& end)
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
