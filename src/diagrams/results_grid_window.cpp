// The results window's controls and handlers.
#include "diagrams/results_grid_window.h"

#include "app/form_placer.h"
#include "diagrams/result_grid.h"
#include "model/analysis_results.h"
#include "model/program_state.h"
#include "platform/windows.h"

namespace {
// Control names shared by the control table, the layout and the fill, so each handler finds the
// same controls.
constexpr const char* frame = "FraMaxMin";
constexpr const char* grid = "Grid";
}

const Control_table& Results_grid_window_controls()
{
    // The grid lies over the frame, placed in the window's coordinates by the layout.
    static const Control_table controls = {
        {frame, Control_kind::frame, "", "", 0, 0, 0, 0},
        {grid, Control_kind::grid, "", "", 0, 0, 0, 0},
    };
    return controls;
}

// Sizes the window from the main window, then places the frame within the window and the grid
// within the frame; e.g. a main width of 12000 gives W = 6720 and a left edge 2640 past the main
// window's left, which centres it.
void Results_grid_form_load(Form& f)
{
    const Form_placer p{f};
    Form& main = Main_form();
    const double main_width = main.width(main_window_name);
    const double main_height = main.height(main_window_name);
    const double W = 0.56 * main_width;
    f.set_width(results_grid_window_name, W);
    f.set_top(results_grid_window_name, 0.07 * main_height);
    f.set_left(results_grid_window_name, main.left(main_window_name) + main_width / 2 - W / 2);
    f.set_height(results_grid_window_name, main_height / 2.2);
    // Read back rather than reusing main_height / 2.2, so the frame follows the height the window
    // actually took.
    const double H = f.height(results_grid_window_name);

    p.place(frame, 0.01 * W, 0.02 * H, 0.97 * W, 0.85 * H);
    // The grid is placed from the frame's read-back size, so the frame must be placed first.
    const double FW = p.width(frame), FH = p.height(frame);
    p.place(grid, 0.01 * FW, 0.07 * FH, 0.98 * FW, 0.901 * FH);

    f.grid(grid).set_scroll_handler(Grid_Scroll);
}

void Results_grid_form_activate()
{
    Form& f = Window(results_grid_window_name);
    // Any other language code keeps the previous captions but still refills the table.
    if (language_code == "Eng") {
        f.set_caption("Results along the beam");
        f.set_text(frame, "Max. and Min. forces and deformations");
    } else if (language_code == "Nor") {
        f.set_caption("Resultater langs bjelken");
        f.set_text(frame, "Maks. og Min. krefter og deformasjoner");
    }
    Fill_result_grid(f.grid(grid), env_shear_max, env_shear_min, env_moment_max, env_moment_min, env_deflection_max,
                     env_deflection_min, env_support_force_max, env_support_force_min, env_support_moment_max,
                     env_support_moment_min);
}

void Grid_Scroll()
{
    Label_top_span(Window(results_grid_window_name).grid(grid));
}
