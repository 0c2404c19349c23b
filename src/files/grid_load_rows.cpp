// The grid rows Save writes.
#include "files/grid_load_rows.h"

#include "input/load_field_rules.h"
#include "input/load_row_reading.h"
#include "input/opened_load_values.h"
#include "model/beam.h"
#include "platform/number_input.h"

namespace {
// The value of a field as Save keeps it; nullopt for a text that is no number.
std::optional<float> kept_value(Load_case load_case, const std::string& field, const std::string& text,
                                const std::optional<float>& typed)
{
    if (const std::optional<float> opened = Opened_load_value(load_case, field, text))
        return opened;
    return typed;
}

std::optional<float> span_number(const std::string& text)
{
    const std::optional<double> span = Rounded_span_number(text);
    if (!span || *span < 1 || *span > max_spans)
        return std::nullopt;
    return static_cast<float>(*span);
}
}

std::optional<Record_load_rows> Grid_load_rows(Load_case load_case, Load_kind kind)
{
    Form& form = Load_form(load_case);
    const Load_grid& grid = Load_grid_of(load_case, kind);
    Record_load_rows rows;
    for (int row = 0; row < grid.rows; ++row) {
        if (!Load_row_filled(form, grid, row))
            continue;
        const int j = ++rows.rows;
        const std::string span_field = grid.span_field(row);
        const std::string span_text = form.text(span_field);
        const std::optional<float> span = kept_value(load_case, span_field, span_text, span_number(span_text));
        if (!span)
            return std::nullopt;
        rows.span[j] = *span;
        for (size_t column = 0; column < grid.value_columns.size(); ++column) {
            const std::string field = grid.value_field(static_cast<int>(column), row);
            const std::string shown = form.text(field);
            std::string text = shown;
            const std::optional<float> value = kept_value(load_case, field, shown, Text_to_number(text));
            if (!value)
                return std::nullopt;
            rows.value[j][column] = *value;
        }
    }
    rows.count = static_cast<int16_t>(rows.rows);
    return rows;
}
