// Row compaction of the load dialogs.
#include "input/load_row_compaction.h"

#include <vector>

#include "input/load_field_rules.h"
#include "input/load_row_reading.h"
#include "input/opened_load_values.h"

namespace {
void compact_columns(const std::vector<Text_column*>& columns, int16_t n)
{
    Text_column& span = *columns.front();
    std::vector<std::vector<std::string>> saved;
    for (int row = 1; row <= n; ++row)
        if (!span[static_cast<size_t>(row)].empty()) {
            std::vector<std::string> texts;
            for (Text_column* column : columns)
                texts.push_back((*column)[static_cast<size_t>(row)]);
            saved.push_back(texts);
        }
    for (Text_column* column : columns)
        for (int row = 1; row <= n; ++row)
            (*column)[static_cast<size_t>(row)].clear();
    for (size_t m = 0; m < saved.size(); ++m)
        for (size_t c = 0; c < columns.size(); ++c)
            (*columns[c])[m + 1] = saved[m][c];
}

void compact_grid(Load_case load_case, Load_kind kind)
{
    const Load_grid& grid = Load_grid_of(load_case, kind);
    Form& form = Load_form(load_case);
    const size_t n_columns = grid.value_columns.size() + 1;
    std::vector<Text_column> columns(n_columns);
    for (int row = 1; row <= grid.rows; ++row) {
        // The column arrays are 1-based while the control index is row - 1, the same mapping the
        // grid table uses.
        columns[0][static_cast<size_t>(row)] = form.text(grid.span_field(row - 1));
        for (size_t c = 1; c < n_columns; ++c)
            columns[c][static_cast<size_t>(row)] = form.text(grid.value_field(static_cast<int>(c - 1), row - 1));
    }
    // The rows the compaction keeps, in their order, take the values Open read into them along.
    std::vector<int> moved_from;
    // Load_row_filled applies the same non-empty test as compact_columns, and it reads the form
    // before any text is written back, so moved_from[m] is the control row that ends at row m + 1.
    for (int row = 0; row < grid.rows; ++row)
        if (Load_row_filled(form, grid, row))
            moved_from.push_back(row);
    Move_opened_load_rows(load_case, grid, moved_from);
    const auto n = static_cast<int16_t>(grid.rows);
    switch (kind) {
    case Load_kind::uniform: Compact_rows_two_columns(columns[0], columns[1], n); break;
    case Load_kind::point:
    case Load_kind::moment: Compact_rows_three_columns(columns[0], columns[1], columns[2], n); break;
    case Load_kind::trapezoid:
        Compact_rows_five_columns(columns[0], columns[1], columns[2], columns[3], columns[4], n);
        break;
    }
    // Writing a span field runs its row-clearing rule before the row's other texts are written, so the
    // rule never removes a moved value; it only whitens the span fields that end empty.
    for (int row = 1; row <= grid.rows; ++row) {
        const std::string span_field = grid.span_field(row - 1);
        const std::string& span_text = columns[0][static_cast<size_t>(row)];
        // Only a span field whose text actually changes is rewritten, and only then does its
        // row-clearing rule run; an unchanged span field is left alone.
        if (form.text(span_field) != span_text) {
            form.set_text(span_field, span_text);
            Load_span_field_changed(load_case, kind, row - 1);
        }
        for (size_t c = 1; c < n_columns; ++c)
            form.set_text(grid.value_field(static_cast<int>(c - 1), row - 1), columns[c][static_cast<size_t>(row)]);
        // Point and moment span fields are whitened on every row, filled or not, after their texts
        // are written.
        if (kind == Load_kind::point || kind == Load_kind::moment)
            form.set_back_color(span_field, color_white);
    }
}

void compact_dialog(Load_case load_case)
{
    // The order matters because each grid's texts and its opened values move before the next grid
    // is read.
    for (Load_kind kind : {Load_kind::point, Load_kind::moment, Load_kind::uniform, Load_kind::trapezoid})
        compact_grid(load_case, kind);
}
}

void Compact_rows_two_columns(Text_column& span, Text_column& q, int16_t n)
{
    compact_columns({&span, &q}, n);
}

void Compact_rows_three_columns(Text_column& span, Text_column& value, Text_column& position, int16_t n)
{
    compact_columns({&span, &value, &position}, n);
}

void Compact_rows_five_columns(Text_column& span, Text_column& q1, Text_column& q2, Text_column& x1,
                               Text_column& x2, int16_t n)
{
    compact_columns({&span, &q1, &q2, &x1, &x2}, n);
}

void Compact_load_rows_g()
{
    compact_dialog(Load_case::g);
}

void Compact_load_rows_q1()
{
    compact_dialog(Load_case::q1);
}

void Compact_load_rows_q2()
{
    compact_dialog(Load_case::q2);
}
