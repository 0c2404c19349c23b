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

void store_fy(const std::vector<std::string>& fields, size_t field, int row, int column)
{
    if (field >= fields.size())
        return;
    std::string text = fields[field];
    if (auto fy = Text_to_number(text))
        steel_fy_table[row][column] = *fy;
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
    std::string line;
    while (n < max_steel_grades && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto fields = split_at_tabs(line);
        steel_grade_name[n] = fields.empty() ? std::string() : fields[0];
        store_fy(fields, 1, n, 1);
        store_fy(fields, 2, n, 2);
        ++n;
    }
    steel_grade_last = static_cast<int16_t>(n - 1);
    return true;
}
