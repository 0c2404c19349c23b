// Utilisation labels of the main window. Element k of each label array shows span k + 1.
#include "checks/check_labels.h"

#include <string>

#include "checks/check_criterion.h"
#include "checks/ltb_check.h"
#include "model/model.h"
#include "platform/number_format.h"
#include "platform/windows.h"

namespace {

const char* const label_arrays[] = {"Lbl_bj", "Lbl_mom", "Lbl_mxl", "Lbl_txl", "Lbl_tau", "Lbl_vipp_top",
                                    "Lbl_vipp_bot"};
const char* const not_verifiable_text = "n/v";

// The columns of the beam's spans share the row from the first span's number to the button after the
// table, each span's number and diagram label at the left of its share, where the fixed steps of the
// design (350 twips) left a label 17 px for texts up to 37 px ("2.20_m"). A label reaches to the next
// share, or to the button, less a blank of its font (3 px) and a pixel, so that two labels never read as
// one ("1.5_m1.1"); one longer than that shows shortened and in full as its tooltip.
void place_diagram_label_columns(Form& form)
{
    if (span_count < 1 || span_count > max_spans)
        return;
    constexpr double label_gap = 60;           // twips
    constexpr double first_label_inset = 3;    // the first label stands 3 twips left of its span's number
    const double row_left = form.left("Lbl_span_no_0");
    const double share = (form.left("Cmd_acc_moment") - row_left) / span_count;
    for (int k = 0; k < span_count; ++k) {
        const double column = row_left + k * share;
        form.set_left(Control_name("Lbl_span_no", k), column);
        const std::string label = Control_name("Lbl_ok", k);
        const double label_left = k == 0 ? column - first_label_inset : column;
        form.set_left(label, label_left);
        form.set_width(label, column + share - label_gap - label_left);
    }
}

void Empty_labels()
{
    Form& form = Main_form();
    for (int k = 0; k <= max_spans - 1; ++k)
        for (const char* name : label_arrays)
            form.set_text(Control_name(name, k), "");
}

// The colour follows the stored utilisation, not its rounded text: 0.996 shows "1.00" in green.
void Show_utilisation(const std::string& label, float uf)
{
    Form& form = Main_form();
    form.set_text(label, Format_number(uf, "#0.00"));
    form.set_fore_color(label, uf < failing_utilisation ? color_green : color_dark_red);
}

void Show_not_verifiable(const std::string& label)
{
    Form& form = Main_form();
    form.set_text(label, not_verifiable_text);
    form.set_fore_color(label, color_dark_red);
}

bool Buckling_check_on()
{
    return !ltb_check_off && !section_closed;
}

}

void Clear_check_labels()
{
    Empty_labels();
    Form& form = Main_form();
    form.set_enabled("cmd_detres", false);
    form.set_enabled("Cmd_grid_krefter", false);
}

void Show_check_results()
{
    Empty_labels();
    Form& form = Main_form();
    form.set_visible("cmd_detres", true);
    form.set_enabled("cmd_detres", true);
    form.set_enabled("Cmd_grid_krefter", true);

    for (int s = 1; s <= readback_span_count && s <= max_spans; ++s) {
        const int k = s - 1;
        form.set_text(Control_name("Lbl_bj", k), Format_number(s, "0"));
        const bool show_top = Buckling_check_on() && !Flange_held_unchecked(s, false);
        const bool show_bot = Buckling_check_on() && !Flange_held_unchecked(s, true);
        if (span_not_verifiable[s]) {
            Show_not_verifiable(Control_name("Lbl_mom", k));
            Show_not_verifiable(Control_name("Lbl_tau", k));
            if (show_top)
                Show_not_verifiable(Control_name("Lbl_vipp_top", k));
            if (show_bot)
                Show_not_verifiable(Control_name("Lbl_vipp_bot", k));
            continue;
        }
        const int m_point = static_cast<int>(uf_m_max_point[s]);
        const int v_point = static_cast<int>(uf_v_max_point[s]);
        form.set_text(Control_name("Lbl_mxl", k), Format_number(readback_point_x[s][m_point], "#0.000"));
        Show_utilisation(Control_name("Lbl_mom", k), uf_m_max[s]);
        form.set_text(Control_name("Lbl_txl", k), Format_number(readback_point_x[s][v_point], "#0.000"));
        Show_utilisation(Control_name("Lbl_tau", k), uf_v_max[s]);
        if (show_top && ltb_top_not_verifiable[s])
            Show_not_verifiable(Control_name("Lbl_vipp_top", k));
        else if (show_top)
            Show_utilisation(Control_name("Lbl_vipp_top", k), uf_ltb_max_top[s]);
        if (show_bot && ltb_bot_not_verifiable[s])
            Show_not_verifiable(Control_name("Lbl_vipp_bot", k));
        else if (show_bot)
            Show_utilisation(Control_name("Lbl_vipp_bot", k), uf_ltb_max_bot[s]);
    }
}

void Show_diagram_label_columns()
{
    Form& form = Main_form();
    const bool ticked = form.value("Check_vipping") == 1;
    form.set_visible("lbl_m_acc_na", !ticked);
    form.set_visible("Label8", ticked);
    form.set_visible("Label11", ticked);
    form.set_visible("Cmd_acc_moment", ticked);
    place_diagram_label_columns(form);
    for (int k = 0; k < max_spans; ++k) {
        const bool span_shown = ticked && k < span_count;
        form.set_visible(Control_name("Lbl_span_no", k), span_shown);
        form.set_visible(Control_name("Lbl_ok", k), span_shown);
    }
}
