// The dialog's controls: two options in a frame, the kind of report, and the button that prints. Design
// captions are the English ones; activation writes them in the current language.
#include "report/print_options_controls.h"

const Control_table& Print_options_controls()
{
    using K = Control_kind;
    static const Control_table controls = {
        {"Frame1", K::frame, "", "Structural calculations and codecheck", 120, 240, 5055, 1695},
        {"Opt_max", K::option, "Frame1", "Only detailed outputof codecheck", 120, 360, 4575, 495},
        {"Opt_max2", K::option, "Frame1",
         "Detailed output of codecheck including  values of forces and displacements along the beam.", 120, 960, 4695,
         375},
        {"Cmd_ok", K::button, "", "OK", 1800, 2160, 1095, 375},
    };
    return controls;
}
