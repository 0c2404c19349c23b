// The grid table of the three load dialogs.
#include "input/load_grids.h"

#include "model/loads.h"
#include "platform/form.h"
#include "platform/invariant.h"

// Names the span control of 0-based control index `row` in the grid's span column array; the
// control at index i writes element i + 1 of the grid's lists.
std::string Load_grid::span_field(int row) const
{
    return Control_name(span_column, row);
}

// `.at` throws std::out_of_range for a column outside the grid's value columns; for example,
// column 1 of the uniform grid, which has one value column, or column -1, which converts to a huge
// size_t.
std::string Load_grid::value_field(int column, int row) const
{
    return Control_name(value_columns.at(static_cast<size_t>(column)), row);
}

const Load_grid& Load_dialog::grid(Load_kind kind) const
{
    switch (kind) {
    case Load_kind::uniform: return uniform;
    case Load_kind::trapezoid: return trapezoid;
    case Load_kind::point: return point;
    case Load_kind::moment: return moment;
    }
    // Reached only by a Load_kind value outside the four enumerators; the return after the check
    // gives the function a value on every path.
    Zolm_check(false, "an unknown load kind");
    return uniform;
}

namespace {
// `e` is the control suffix of the case: "E" in G, "N" in Q1, "N_2" in Q2. The last trapezoidal row
// leads to the moment grid in G but to the point grid in Q1 and Q2.
Load_dialog make_dialog(Load_case c, const std::string& window, const std::string& e, const std::string& ok,
                        const std::string& clear, const std::string& picture)
{
    // The grid's list pointers are taken from this case's lists, so writing through span_list,
    // value_lists or count changes those lists directly.
    Case_load_lists& lists = Load_lists_of(c);
    const bool g = c == Load_case::g;

    // The first span field of each grid is the Enter and Tab target that leads into that grid.
    const std::string trapezoid_first = Control_name("Txtfelt" + e + "_t", 0);
    const std::string moment_first = Control_name("Txtfelt" + e + "_m", 0);
    const std::string point_first = Control_name("Txtfelt" + e + "_p", 0);

    // The four grids start empty and are filled below.
    Load_dialog d{c, window, ok, clear, picture, {}, {}, {}, {}};
    d.uniform = {Load_kind::uniform, uniform_rows, "Txtfelt" + e + "_j", {"TxtQ" + e + "_j"},
                 lists.uniform.span, {lists.uniform.q}, &lists.uniform.count, trapezoid_first, trapezoid_first};
    // The four value columns (q1, q2, a, b) map in the same order to the lists q1, q2, x1, x2. An
    // empty span field always leads to the moment grid. The last row leads to the moment grid in G
    // and to the point grid in Q1 and Q2.
    d.trapezoid = {Load_kind::trapezoid, trapezoid_rows, "Txtfelt" + e + "_t",
                   {"TxtQ1" + e + "_t", "TxtQ2" + e + "_t", "Txta" + e + "_t", "Txtb" + e + "_t"},
                   lists.trapezoid.span,
                   {lists.trapezoid.q1, lists.trapezoid.q2, lists.trapezoid.x1, lists.trapezoid.x2},
                   &lists.trapezoid.count, moment_first, g ? moment_first : point_first};
    d.moment = {Load_kind::moment, moment_rows, "Txtfelt" + e + "_m", {"Txtm" + e, "Txtd" + e},
                lists.moment.span, {lists.moment.m, lists.moment.x}, &lists.moment.count, point_first, point_first};
    // Both targets of the point grid are the OK button, so the point grid ends the dialog's tab
    // order.
    d.point = {Load_kind::point, point_rows, "Txtfelt" + e + "_p", {"Txtp" + e, "Txtc" + e},
               lists.point.span, {lists.point.p, lists.point.x}, &lists.point.count, ok, ok};
    return d;
}
}

const Load_dialog& Load_dialog_of(Load_case load_case)
{
    // Function-local statics are built once, on the first call, and every later call returns the
    // same objects, so the list pointers inside them stay fixed. Q1 and Q2 share the OK and clear
    // button names but have their own windows and pictures.
    static const Load_dialog g = make_dialog(Load_case::g, "frm_B_egenlast", "E", "Cmdok_e", "cmd_e_last_clear",
                                             "Picegenlast");
    static const Load_dialog q1 = make_dialog(Load_case::q1, "frm_B_nyttelast", "N", "Cmdok_n",
                                              "cmd_n_last_clear", "Picnyttelast");
    static const Load_dialog q2 = make_dialog(Load_case::q2, "frm_B_nyttelast_2", "N_2", "Cmdok_n",
                                              "cmd_n_last_clear", "Picnyttelast_2");
    switch (load_case) {
    case Load_case::g: return g;
    case Load_case::q1: return q1;
    case Load_case::q2: return q2;
    }
    // As in grid(): reached only by a value outside the three cases.
    Zolm_check(false, "an unknown load case");
    return g;
}

const Load_grid& Load_grid_of(Load_case load_case, Load_kind kind)
{
    return Load_dialog_of(load_case).grid(kind);
}
