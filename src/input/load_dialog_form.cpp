// Layout and activation of the load dialogs. All places are twips; every value is applied as a
// single-precision number, and each step reads back the sizes it builds on (the window system may round).
#include "input/load_dialog_form.h"

#include <string>
#include <vector>

#include "app/form_placer.h"
#include "diagrams/load_sketches.h"
#include "input/load_dialog_captions.h"
#include "input/load_dialog_controls.h"
#include "input/load_row_reading.h"
#include "platform/picture_scale.h"
#include "platform/windows.h"

namespace {
// A value as the window stores it: rounded once to single precision.
double single(double value)
{
    return static_cast<float>(value);
}

// A control's place as fractions of its container's width and height.
struct Fractions {
    const char* control;
    double width, height, left, top;
};

// The frames, as fractions of the window's outer size.
constexpr Fractions frames[] = {
    {"Fra_jevn", 0.4, 0.22, 0.02, 0.17},
    {"Fra_mom", 0.4, 0.37, 0.55, 0.022},
    {"Fra_trap", 0.5, 0.55, 0.02, 0.4},
    {"Fra_punkt", 0.4, 0.55, 0.55, 0.4},
};

// The sketches, as fractions of their frame.
struct Sketch {
    const char* frame;
    Fractions place;
};
constexpr Sketch sketches[] = {
    {"Fra_mom", {"Picmom", 0.85, 0.2, 0.06, 0.06}},
    {"Fra_trap", {"Pictrapes", 0.92, 0.2, 0.03, 0.05}},
    {"Fra_punkt", {"Picpunkt", 0.85, 0.2, 0.06, 0.05}},
};

// The rows of a grid: the span heading's top as a fraction of the frame's height, and row i of a column at
// its heading's top + height + offset + i x pitch. The uniform rows (300 apart) are made 322 high, so two
// neighbours overlap by 22 twips; the others keep their 375 and overlap by 20.
struct Grid_rows {
    Load_kind kind;
    double heading_top;
    double offset;
    double pitch;
    double field_height;  // 0: the field keeps its design height
};
constexpr Grid_rows grid_rows[] = {
    {Load_kind::uniform, 0.1, 4, 300, 322},
    {Load_kind::moment, 0.28, 0, 355, 0},
    {Load_kind::trapezoid, 0.27, 0, 355, 0},
    {Load_kind::point, 0.27, 0, 355, 0},
};
constexpr double heading_height = 360;

// Gap between OK and "Remove all loads": 100 twips in the Q1 dialog, 200 in the other two.
double clear_button_gap(Load_case load_case)
{
    return load_case == Load_case::q1 ? 100 : 200;
}

// The focus order of the grids: the tab index of row 0's span field; a row's fields follow it.
struct Grid_tabs {
    Load_kind kind;
    int first;
};
constexpr Grid_tabs grid_tabs[] = {
    {Load_kind::uniform, 10}, {Load_kind::trapezoid, 20}, {Load_kind::moment, 70}, {Load_kind::point, 90}};
constexpr int clear_button_tab = 120;
constexpr int ok_button_tab = 121;

void place_fractions(const Form_placer& p, const Fractions& f, double width, double height)
{
    p.place(f.control, single(f.left * width), single(f.top * height), single(f.width * width),
            single(f.height * height));
}

void lay_out_rows(const Form_placer& p, const Load_grid& grid, const Grid_rows& rows)
{
    Form& form = p.f;
    const std::vector<std::string> headings = Load_grid_headings(grid.kind);
    const std::string& span_heading = headings.front();
    form.set_top(span_heading, single(rows.heading_top * p.height(Load_grid_frame(grid.kind))));
    form.set_height(span_heading, heading_height);
    for (size_t col = 1; col < headings.size(); ++col) {
        form.set_top(headings[col], p.top(span_heading));
        form.set_height(headings[col], p.height(span_heading));
    }
    for (size_t col = 0; col < headings.size(); ++col) {
        const std::string& heading = headings[col];
        for (int row = 0; row < grid.rows; ++row) {
            const std::string span_field = grid.span_field(row);
            const std::string field = col == 0 ? span_field : grid.value_field(static_cast<int>(col) - 1, row);
            if (col > 0 && rows.field_height > 0) {
                // A value field of a grid whose rows are set lower takes the top and height of its row's span
                // field.
                form.set_top(field, p.top(span_field));
                form.set_height(field, p.height(span_field));
                continue;
            }
            if (rows.field_height > 0)
                form.set_height(field, rows.field_height);
            form.set_top(field, single(p.height(heading) + p.top(heading) + rows.offset + row * rows.pitch));
        }
    }
}

void set_focus_order(Form& form, const Load_dialog& dialog)
{
    for (const Grid_tabs& tabs : grid_tabs) {
        const Load_grid& grid = dialog.grid(tabs.kind);
        const int columns = static_cast<int>(grid.value_columns.size()) + 1;
        for (int row = 0; row < grid.rows; ++row) {
            form.set_tab_index(grid.span_field(row), tabs.first + columns * row);
            for (int col = 1; col < columns; ++col)
                form.set_tab_index(grid.value_field(col - 1, row), tabs.first + columns * row + col);
        }
    }
    form.set_tab_index(dialog.clear_button, clear_button_tab);
    form.set_tab_index(dialog.ok_button, ok_button_tab);
    for (const Sketch& sketch : sketches)
        form.set_tab_stop(sketch.place.control, false);
}

void set_sketch_scale(Picture& picture)
{
    Set_picture_scale(picture, 0, 100, 100, 0);
}
}

void Load_dialog_form_load(Load_case load_case, Form& form)
{
    const Load_dialog& dialog = Load_dialog_of(load_case);
    const std::string& self = dialog.window_name;
    const Form_placer p{form};

    Form& main = Main_form();
    const double main_width = main.width(main_window_name);
    const double main_height = main.height(main_window_name);
    const double main_left = main.left(main_window_name);

    form.set_width(self, single(0.51 * main_width));
    form.set_height(self, single(0.9 * main_height));
    const double w = form.width(self);
    const double h = form.height(self);
    form.set_left(self, single(main_width / 2 + main_left - w / 2));
    // From the top of the screen: the main window's own top is not added.
    form.set_top(self, single(0.08 * main_height));

    for (const Fractions& frame : frames)
        place_fractions(p, frame, w, h);
    for (const Sketch& sketch : sketches)
        place_fractions(p, sketch.place, p.width(sketch.frame), p.height(sketch.frame));
    for (const Grid_rows& rows : grid_rows)
        lay_out_rows(p, dialog.grid(rows.kind), rows);

    form.set_left(dialog.ok_button, single(0.1 * w));
    form.set_top(dialog.ok_button, single(0.05 * h));
    form.set_left(dialog.clear_button,
                  single(p.left(dialog.ok_button) + p.width(dialog.ok_button) + clear_button_gap(load_case)));
    form.set_top(dialog.clear_button, p.top(dialog.ok_button));
    form.set_width(dialog.clear_button, p.width(dialog.ok_button));

    for (const char* picture : {"Pictrapes", "Picpunkt", "Picmom"})
        set_sketch_scale(form.picture(picture));
    set_focus_order(form, dialog);
}

void Load_dialog_form_activate(Load_case load_case)
{
    Set_load_dialog_captions(load_case);
    Form& form = Load_form(load_case);
    const struct {
        const char* picture;
        void (*draw)(Picture&);
    } drawn[] = {{"Picmom", Draw_moment_load_sketch},
                 {"Pictrapes", Draw_trapezoid_sketch},
                 {"Picpunkt", Draw_point_load_sketch}};
    for (const auto& sketch : drawn) {
        Picture& picture = form.picture(sketch.picture);
        // Drawn afresh each time, so that nothing builds up over the activations.
        picture.clear();
        sketch.draw(picture);
        set_sketch_scale(picture);
    }
}

void Register_load_dialog_load_handlers()
{
    for (const Load_case load_case : {Load_case::g, Load_case::q1, Load_case::q2})
        Register_window_load_handler(Load_dialog_of(load_case).window_name,
                                     [load_case](Form& form) { Load_dialog_form_load(load_case, form); });
}
