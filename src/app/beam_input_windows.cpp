// Tables of the windows the beam part of the main window opens.
#include "app/beam_input_windows.h"

const Control_table& Dominant_load_window_controls()
{
    using K = Control_kind;
    static const Control_table controls = {
        {"Fra_dom_load", K::frame, "", "", 120, 120, 3255, 1455},
        {"Lbl_dom_load", K::label, "Fra_dom_load", "", 240, 360, 2775, 855},
        {"Cmd_ok", K::button, "", "OK", 1260, 1740, 1095, 375},
    };
    return controls;
}

void Register_beam_input_window_tables()
{
    Register_control_table(dominant_load_window_name, Dominant_load_window_controls());
}
