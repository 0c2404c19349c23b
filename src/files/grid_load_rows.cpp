// The grid rows Save writes, and the message of a row the file cannot keep.
#include "files/grid_load_rows.h"

#include <optional>

#include "input/load_dialog_controls.h"
#include "input/load_field_rules.h"
#include "input/load_row_reading.h"
#include "input/opened_load_values.h"
#include "model/beam.h"
#include "model/load_names.h"
#include "model/program_state.h"
#include "platform/number_input.h"

namespace {
// The value of a field as Save keeps it: Open's while the field holds it, else what the text reads as;
// nullopt for a text the file cannot keep.
std::optional<float> kept_value(Load_case load_case, const std::string& field, const std::string& text,
                                const std::optional<float>& typed)
{
    // Open's value takes precedence. The parsed `typed` value is used only when Opened_load_value
    // gives nothing for this field and text.
    if (const std::optional<float> opened = Opened_load_value(load_case, field, text))
        return opened;
    return typed;
}

// Accepts a text whose rounded number lies from 1 to max_spans inclusive and returns it as a
// float. A text that does not parse, or 0, or max_spans + 1, gives nullopt.
std::optional<float> span_number(const std::string& text)
{
    const std::optional<double> span = Rounded_span_number(text);
    if (!span || *span < 1 || *span > max_spans)
        return std::nullopt;
    return static_cast<float>(*span);
}

// A column's heading as the dialog shows it, without the blanks that place it ("q ", " x1").
std::string heading_of(Load_case load_case, Load_kind kind, int column)
{
    // Value column c takes heading c + 1 of Load_grid_headings; .at throws when the list has no
    // such entry.
    const std::string heading = Load_form(load_case).text(Load_grid_headings(kind).at(static_cast<size_t>(column + 1)));
    const size_t first = heading.find_first_not_of(' ');
    // An all-blank heading gives an empty name rather than a substr from npos.
    if (first == std::string::npos)
        return {};
    // The length is last - first + 1; for " x1", first is 1 and last is 2, giving "x1".
    return heading.substr(first, heading.find_last_not_of(' ') - first + 1);
}
}

// Walks the grid's rows in order and skips unfilled ones. It checks each filled row's span before
// its value columns and stops at the first field the file cannot keep. That field's row and column
// (-1 for the span) come back for the message, and no partial rows are returned.
std::variant<Record_load_rows, Unkept_load_field> Grid_load_rows(Load_case load_case, Load_kind kind)
{
    Form& form = Load_form(load_case);
    const Load_grid& grid = Load_grid_of(load_case, kind);
    Record_load_rows rows;
    for (int row = 0; row < grid.rows; ++row) {
        if (!Load_row_filled(form, grid, row))
            continue;
        // Slots are 1-based and unfilled rows leave no gap: filled rows 0 and 3 go to slots 1 and
        // 2.
        const int j = ++rows.rows;
        const std::string span_field = grid.span_field(row);
        const std::string span_text = form.text(span_field);
        const std::optional<float> span = kept_value(load_case, span_field, span_text, span_number(span_text));
        if (!span)
            return Unkept_load_field{load_case, kind, row, -1, span_text};
        rows.span[j] = *span;
        for (size_t column = 0; column < grid.value_columns.size(); ++column) {
            const std::string field = grid.value_field(static_cast<int>(column), row);
            const std::string shown = form.text(field);
            // Text_to_number gets its own copy, so `shown`, which goes to the lookup and the
            // message, stays the field's text as read.
            std::string text = shown;
            // Text_to_number runs before kept_value is called, even when Open's value wins.
            const std::optional<float> value = kept_value(load_case, field, shown, Text_to_number(text));
            if (!value)
                return Unkept_load_field{load_case, kind, row, static_cast<int>(column), shown};
            rows.value[j][column] = *value;
        }
    }
    // count equals the number of filled rows, and is 0 when none is filled.
    rows.count = static_cast<int16_t>(rows.rows);
    return rows;
}

// English is chosen only for "Eng"; any other code gives Norwegian. For a span "0", the wrong part
// reads " is no span number from 1 to " followed by max_spans.
std::string Unkept_load_field_text(const Unkept_load_field& field)
{
    const bool english = language_code == "Eng";
    const std::string where = Load_row_place(field.load_case, field.kind, field.row) + ": " +
                              Load_field_name(field.load_case, field.kind, field.column) + " \"" + field.text +
                              "\"";
    std::string wrong;
    // A column of -1 marks the span field.
    if (field.column < 0)
        wrong = english ? " is no span number from 1 to " + std::to_string(max_spans) + "."
                        : " er ikke et feltnummer fra 1 til " + std::to_string(max_spans) + ".";
    else
        wrong = english ? " is no number." : " er ikke et tall.";
    if (english)
        return "The project was not saved. " + where + wrong +
               " Correct the row in the load dialog, then save again. Nothing was written.";
    return "Prosjektet ble ikke lagret. " + where + wrong +
           " Rett raden i lastvinduet og lagre igjen. Ingenting ble skrevet.";
}

std::string Load_row_place(Load_case load_case, Load_kind kind, int row)
{
    // Rows are shown counting from 1, so row index 0 reads "row 1".
    return case_name(load_case) + ", " + Load_kind_name(kind) + (language_code == "Eng" ? ", row " : ", rad ") +
           std::to_string(row + 1);
}

std::string Load_field_name(Load_case load_case, Load_kind kind, int column)
{
    if (column < 0)
        return language_code == "Eng" ? "the span" : "feltet";
    // Value columns are named by the dialog's own heading, so the message names what the user
    // sees.
    return heading_of(load_case, kind, column);
}
