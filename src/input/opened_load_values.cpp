// The values Open read into the load grids, kept with their rows.
#include "input/opened_load_values.h"

#include <map>

#include "model/saved_project.h"

namespace {
// Every field of the row: the span field, then the value fields left to right.
std::vector<std::string> fields_of_row(const Load_grid& grid, int row)
{
    // Index 0 is the span field and index k + 1 is value column k, the column positions that
    // Move_opened_load_rows keys its values by.
    std::vector<std::string> fields{grid.span_field(row)};
    for (size_t column = 0; column < grid.value_columns.size(); ++column)
        fields.push_back(grid.value_field(static_cast<int>(column), row));
    return fields;
}
}

void Remember_opened_load_value(Load_case load_case, const std::string& field, const std::string& shown,
                                float value)
{
    // Overwrites any value remembered earlier for the same field of the same case.
    opened_load_fields[{load_case, field}] = {shown, value};
}

std::optional<float> Opened_load_value(Load_case load_case, const std::string& field, const std::string& text)
{
    const auto opened = opened_load_fields.find({load_case, field});
    // A field whose text differs from what Open wrote no longer counts, although its entry stays
    // in the map.
    if (opened == opened_load_fields.end() || opened->second.shown != text)
        return std::nullopt;
    return opened->second.value;
}

void Forget_opened_load_value(Load_case load_case, const std::string& field)
{
    opened_load_fields.erase({load_case, field});
}

void Forget_opened_load_values(Load_case load_case)
{
    // Keys are (case, field) pairs, so only the entries of this case are erased.
    std::erase_if(opened_load_fields, [load_case](const auto& opened) { return opened.first.first == load_case; });
}

void Move_opened_load_rows(Load_case load_case, const Load_grid& grid, const std::vector<int>& moved_from)
{
    // Taken out first: a row may move into a row whose own value moves on.
    std::map<std::pair<int, size_t>, Opened_load_field> taken;
    // Every remembered value of the grid goes into `taken`, keyed by its row and column position,
    // so none stays under its old field name.
    for (int row = 0; row < grid.rows; ++row) {
        const std::vector<std::string> fields = fields_of_row(grid, row);
        for (size_t k = 0; k < fields.size(); ++k)
            if (const auto opened = opened_load_fields.find({load_case, fields[k]});
                opened != opened_load_fields.end()) {
                taken[{row, k}] = opened->second;
                opened_load_fields.erase(opened);
            }
    }
    // Row m takes back, column by column, what row moved_from[m] held. With rows 0 and 2 filled,
    // moved_from = {0, 2} gives row 1 the values of row 2, and row 2 keeps none.
    for (size_t m = 0; m < moved_from.size(); ++m) {
        const std::vector<std::string> fields = fields_of_row(grid, static_cast<int>(m));
        for (size_t k = 0; k < fields.size(); ++k)
            if (const auto kept = taken.find({moved_from[m], k}); kept != taken.end())
                opened_load_fields[{load_case, fields[k]}] = kept->second;
    }
}
