// Removal of the load rows that no longer fit the beam.
#include "input/load_row_removal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "input/load_field_rules.h"
#include "input/load_row_reading.h"
#include "model/load_names.h"
#include "model/model.h"
#include "platform/invariant.h"
#include "platform/messages.h"
#include "platform/number_format.h"
#include "platform/number_input.h"

namespace {
// Value columns (see the grid table): the load of a point or a moment, its position x, and x1 and x2 of a
// trapezoid.
constexpr int column_value = 0;
constexpr int column_x = 1;
constexpr int column_x1 = 2;
constexpr int column_x2 = 3;

// A point load or a moment this close to an end support (m) stands on it.
constexpr float end_support_reach = 0.01f;

constexpr Load_kind grid_order[] = {Load_kind::uniform, Load_kind::point, Load_kind::trapezoid, Load_kind::moment};

// The span number the row's span field shows, when it is a number and a span of the beam.
std::optional<int> span_of_row(Form& form, const Load_grid& grid, int row)
{
    const std::optional<double> span = Rounded_span_number(form.text(grid.span_field(row)));
    if (!span || *span < 1 || *span > span_count)
        return std::nullopt;
    return static_cast<int>(*span);
}

// The position a value field shows; nullopt when its text is no number. The field keeps its text.
std::optional<float> position_of(Form& form, const Load_grid& grid, int column, int row)
{
    std::string text = form.text(grid.value_field(column, row));
    return Text_to_number(text);
}

// Calls visit(row, span) for every filled row of the grid whose span text names a span of the beam.
template <class Visit>
void for_each_row_on_a_span(Load_case load_case, Load_kind kind, Visit visit)
{
    Form& form = Load_form(load_case);
    const Load_grid& grid = Load_grid_of(load_case, kind);
    for (int row = 0; row < grid.rows; ++row) {
        if (!Load_row_filled(form, grid, row))
            continue;
        if (const std::optional<int> span = span_of_row(form, grid, row))
            visit(row, *span);
    }
}

void trim_grid(Load_case load_case, Load_kind kind)
{
    Form& form = Load_form(load_case);
    const Load_grid& grid = Load_grid_of(load_case, kind);
    for_each_row_on_a_span(load_case, kind, [&](int row, int span) {
        const float length = span_length[span];
        if (kind != Load_kind::trapezoid) {
            const std::optional<float> x = position_of(form, grid, column_x, row);
            if (x && *x >= length)
                Remove_load_row(load_case, kind, row);
            return;
        }
        // Both ends are read before the row may be emptied: a trapezoid removed for its start still has
        // its end cut back, as its own test.
        const std::optional<float> x1 = position_of(form, grid, column_x1, row);
        const std::optional<float> x2 = position_of(form, grid, column_x2, row);
        if (x1 && *x1 >= length)
            Remove_load_row(load_case, kind, row);
        if (x2 && *x2 > length)
            form.set_text(grid.value_field(column_x2, row), Format_number(length, "0.000"));
    });
}

// A number field as the message names it: the number formatted, or the text as typed when it is none.
std::string shown_number(Form& form, const Load_grid& grid, int column, int row)
{
    std::string text = form.text(grid.value_field(column, row));
    const std::optional<float> number = Text_to_number(text);
    return number ? Format_general(*number) : text;
}

// Removes the rows of one grid that stand within end_support_reach of an end whose code `holds`, and
// returns them.
template <class Holds>
std::vector<Removed_load> clear_at_end_supports(Load_case load_case, Load_kind kind, Holds holds)
{
    Form& form = Load_form(load_case);
    const Load_grid& grid = Load_grid_of(load_case, kind);
    std::vector<Removed_load> removed;
    for_each_row_on_a_span(load_case, kind, [&](int row, int span) {
        const std::optional<float> x = position_of(form, grid, column_x, row);
        if (!x)
            return;
        bool on_support = false;
        if (span == 1) {
            on_support = *x < end_support_reach && holds(node_support_code[1]);
        } else if (span == span_count) {
            // L - 0.01 formed in double precision and rounded to a Single once.
            const float last_end = static_cast<float>(static_cast<double>(span_length[span_count]) - 0.01);
            on_support = *x > last_end && holds(node_support_code[n_nodes]);
        }
        if (!on_support)
            return;
        removed.push_back({load_case, kind, span, shown_number(form, grid, column_value, row), Format_general(*x)});
        Remove_load_row(load_case, kind, row);
    });
    return removed;
}

// "12 kN point load of G at x = 0 m of span 1"
std::string removed_load_line(const Removed_load& load, bool english)
{
    Zolm_check(load.kind == Load_kind::point || load.kind == Load_kind::moment,
               "an end support removes point and moment loads only");
    const bool point = load.kind == Load_kind::point;
    const std::string value = load.value + (point ? " kN" : " kNm");
    const std::string where = " x = " + load.position + " m";
    const std::string span = std::to_string(load.span);
    if (english)
        return value + (point ? " point load" : " moment") + " of " + case_name(load.load_case) + " at" + where +
               " of span " + span;
    return std::string(point ? "punktlast " : "moment ") + value + " av " + case_name(load.load_case) + " ved" +
           where + " i felt " + span;
}
}

void Remove_load_row(Load_case load_case, Load_kind kind, int row)
{
    Load_form(load_case).set_text(Load_grid_of(load_case, kind).span_field(row), "");
    Load_span_field_changed(load_case, kind, row);
}

void Clear_loads_beyond_span_count()
{
    for (Load_case load_case : {Load_case::g, Load_case::q1, Load_case::q2}) {
        Form& form = Load_form(load_case);
        for (Load_kind kind : grid_order) {
            const Load_grid& grid = Load_grid_of(load_case, kind);
            for (int row = 0; row < grid.rows; ++row) {
                // An empty span text reads as 0 and stays; one beyond 16 bits is the reading's to refuse.
                const std::optional<double> span = Rounded_span_number(form.text(grid.span_field(row)));
                if (span && *span > span_count && *span <= INT16_MAX)
                    Remove_load_row(load_case, kind, row);
            }
        }
    }
}

void Trim_loads_to_span_lengths()
{
    for (Load_case load_case : {Load_case::g, Load_case::q1}) {
        if (load_case == Load_case::q1 || n_load_g_point >= 1)
            trim_grid(load_case, Load_kind::point);
        trim_grid(load_case, Load_kind::trapezoid);
        trim_grid(load_case, Load_kind::moment);
    }
}

std::vector<Removed_load> Clear_moments_at_fixed_ends(Load_case load_case)
{
    return clear_at_end_supports(load_case, Load_kind::moment, [](const std::string& code) { return code == "I"; });
}

std::vector<Removed_load> Clear_point_loads_at_end_supports(Load_case load_case)
{
    return clear_at_end_supports(load_case, Load_kind::point,
                                 [](const std::string& code) { return code == "I" || code == "R"; });
}

std::vector<Removed_load> Clear_loads_at_new_end_support()
{
    std::vector<Removed_load> removed;
    const auto add = [&removed](std::vector<Removed_load> more) {
        removed.insert(removed.end(), more.begin(), more.end());
    };
    for (const Load_case load_case : {Load_case::g, Load_case::q1})
        add(Clear_moments_at_fixed_ends(load_case));
    for (const Load_case load_case : {Load_case::g, Load_case::q1})
        add(Clear_point_loads_at_end_supports(load_case));
    return removed;
}

void Show_loads_removed_by_end_support(const std::vector<Removed_load>& removed)
{
    if (removed.empty())
        return;
    const bool english = language_code == "Eng";
    std::string text = english ? "The new end support carries these loads, which have been removed:"
                               : "Det nye endeopplegget bærer disse lastene, som er fjernet:";
    for (const Removed_load& load : removed)
        text += "\n" + removed_load_line(load, english);
    Show_message(text, english ? "End support" : "Endeopplegg", Msg_icon::information);
}
