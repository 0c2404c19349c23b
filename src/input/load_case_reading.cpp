// The case readers, Read_all_load_cases and Check_input_errors.
#include "input/load_case_reading.h"

#include "analysis/calc_points.h"
#include "diagrams/load_case_pictures.h"
#include "input/load_grids.h"
#include "input/moment_loads.h"
#include "input/point_loads.h"
#include "input/trapezoid_loads.h"
#include "input/uniform_loads.h"
#include "model/analysis_results.h"
#include "model/beam.h"
#include "model/calc_points.h"
#include "model/load_input.h"
#include "model/loads.h"
#include "model/recalculation_state.h"
#include "platform/label_layout.h"
#include "platform/picture_scale.h"
#include "platform/windows.h"

namespace {
constexpr int16_t analysis_divisions = 50;
constexpr float case_diagram_margin = 2;
constexpr float case_beam_base_y = 10;
constexpr float lowest_row_g = 20;
constexpr float lowest_row_q = 10;

// Runs the case's kind readers in order until one refuses a row; true when all four read their rows.
bool read_kinds(Load_case load_case)
{
    for (auto reader : {Read_uniform_loads, Read_trapezoid_loads, Read_point_loads, Read_moment_loads}) {
        reader(load_case);
        if (load_input_error)
            return false;
    }
    return true;
}

Picture& main_picture(Load_case load_case)
{
    return Main_form().picture(Load_dialog_of(load_case).main_picture);
}

// A variable case with loads opens the combination options; pattern combinations need two spans.
void enable_combination_options()
{
    Form& main = Main_form();
    main.set_enabled("Opt_loadcomb1", true);
    main.set_enabled("Opt_loadcomb2", span_count > 1);
    main.set_enabled("Cmd_loadcomb2", span_count > 1);
}

bool has_loads(const Case_load_lists& lists)
{
    return lists.uniform.count > 0 || lists.trapezoid.count > 0 || lists.point.count > 0 || lists.moment.count > 0;
}

// Q1 and Q2 are read alike; only their lists, flag, dialog and diagram differ.
void read_variable_case(Load_case load_case, bool& no_load)
{
    if (!read_kinds(load_case))
        return;
    Tidy_calc_points(n_calc_points, analysis_divisions, calc_point_x);
    Window(Load_dialog_of(load_case).window_name).hide_window();
    const bool loaded = has_loads(Load_lists_of(load_case));
    if (loaded)
        enable_combination_options();
    no_load = !loaded;
    if (!loaded || span_input_error)
        return;
    Picture& picture = main_picture(load_case);
    picture.clear();
    Draw_load_case_picture(picture, load_case);
}
}

namespace {
bool draw_load_case_picture(Picture& picture, Load_case load_case, Case_rows rows, Without_room without_room)
{
    sketch_margin = case_diagram_margin;
    if (load_case != Load_case::g) {
        case_diagram_y_q = lowest_row_q;
        const bool printed = (load_case == Load_case::q1 ? Draw_case_q1 : Draw_case_q2)(
            picture, sketch_margin, case_diagram_y_q, rows, without_room);
        Set_picture_scale(picture, 0, 100, 100, 0);
        return printed;
    }
    sketch_base_y = case_beam_base_y;
    // The G loads' labels and the list of those left out keep clear of the beam, its lengths and supports.
    Set_picture_scale(picture, 0, 100, 100, 0);
    Label_layout labels(picture);
    Draw_case_beam(picture, sketch_margin, sketch_base_y);
    Set_picture_scale(picture, 0, 100, 100, 0);
    sketch_margin = case_diagram_margin;
    case_diagram_y_g = lowest_row_g;
    return Draw_case_g(picture, sketch_margin, case_diagram_y_g, rows, without_room);
}
}

void Draw_load_case_picture(Picture& picture, Load_case load_case)
{
    // Where the list of the labels left out finds no line of its own though one line would hold it, the loads
    // are drawn again in lower rows: the line under the caption comes free for the list, and the labels have
    // more room, so that the list names every value it leaves out (or none is left out).
    if (!draw_load_case_picture(picture, load_case, Case_rows::full, Without_room::give_up)) {
        picture.clear();
        draw_load_case_picture(picture, load_case, Case_rows::low, Without_room::make_room);
    }
}

void Read_load_case_g()
{
    load_input_error = false;
    if (!read_kinds(Load_case::g))
        return;
    Tidy_calc_points(n_calc_points, analysis_divisions, calc_point_x);
    no_load_g = !has_loads(load_state.g) && !self_weight_on;
    if (no_load_g || span_input_error)
        return;
    Picture& picture = main_picture(Load_case::g);
    picture.clear();
    Draw_load_case_picture(picture, Load_case::g);
}

void Read_load_case_q1()
{
    read_variable_case(Load_case::q1, no_load_q1);
}

void Read_load_case_q2()
{
    read_variable_case(Load_case::q2, no_load_q2);
}

void Read_all_load_cases()
{
    for (int s = 1; s <= max_spans; ++s) {
        span_loaded[s] = false;
        load_uniform_factored_sum[s] = 0;
    }
    const struct {
        Load_case load_case;
        void (*reader)();
    } cases[] = {{Load_case::g, Read_load_case_g}, {Load_case::q1, Read_load_case_q1}, {Load_case::q2, Read_load_case_q2}};
    for (const auto& c : cases) {
        main_picture(c.load_case).clear();
        c.reader();
        if (load_input_error) {
            // The results on screen were not computed with the loads the dialogs now hold: the refused row
            // and the rows after it are in no list.
            results_current = false;
            Form& dialog = Window(Load_dialog_of(c.load_case).window_name);
            if (!dialog.window_visible())
                dialog.show_window();
            return;
        }
    }
    Form& main = Main_form();
    if (no_load_g || no_load_q1) {
        load_combination_type = 1;
        main.set_value("Opt_loadcomb1", -1);
        main.set_enabled("Opt_loadcomb1", false);
        main.set_enabled("Opt_loadcomb2", false);
    }
    no_loads = no_load_g && no_load_q1 && no_load_q2;
    if (no_loads) {
        main.picture("Picresult").clear();
        main.picture("Picdisp").clear();
    }
}

bool Check_input_errors(bool& flag)
{
    flag = support_error || span_input_error || no_loads;
    return flag;
}
