// Reader of the material table.
#include "sections/material_table.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/program_state.h"
#include "model/section_input.h"
#include "platform/number_input.h"

namespace {
std::vector<std::string> split_at_tabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t'))
        fields.push_back(field);
    return fields;
}

// False when the field is missing or does not read as a positive yield strength.
bool store_fy(const std::vector<std::string>& fields, size_t field, int row, int column)
{
    if (field >= fields.size())
        return false;
    std::string text = fields[field];
    const auto fy = Text_to_number(text);
    if (fy)
        steel_fy_table[row][column] = *fy;
    return fy && *fy > 0;
}
}

bool Read_material_table()
{
    std::ifstream in(program_folder + "/" + material_table_file);
    if (!in) {
        steel_grade_last = -1;
        return false;
    }
    int n = 0;
    bool row_unreadable = false;      // the row read last
    bool earlier_unreadable = false;  // a row before it
    std::string line;
    while (n < max_steel_grades && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto fields = split_at_tabs(line);
        steel_grade_name[n] = fields.empty() ? std::string() : fields[0];
        const bool up_to_40 = store_fy(fields, 1, n, 1);
        const bool over_40 = store_fy(fields, 2, n, 2);
        earlier_unreadable = earlier_unreadable || row_unreadable;
        row_unreadable = !up_to_40 || !over_40;
        ++n;
    }
    steel_grade_last = static_cast<int16_t>(n - 1);
    // The last row is the user's grade, whose figures are never used; any other row that does not read
    // would give its sections a yield strength of 0 (a grade "abc" once did so silently).
    return n > 0 && !earlier_unreadable;
}
