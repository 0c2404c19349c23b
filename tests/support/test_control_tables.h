// Control tables of the small windows that the window service's tests build, headless and on screen.
#pragma once
#include "platform/control_table.h"

// A frame with a field in it, a check box, an option button and a list.
inline const Control_table& Grid_test_controls()
{
    static const Control_table controls = {{"Fra_grid", Control_kind::frame, "", "", 0, 0, 3000, 2000},
                                           {"txt_value", Control_kind::text, "Fra_grid", "", 120, 240, 855, 375},
                                           {"chk_option", Control_kind::check, "", "Yes", 0, 2100, 1200, 300},
                                           {"opt_first", Control_kind::option, "", "1", 1500, 2100, 600, 300},
                                           {"lst_rows", Control_kind::list, "", "", 0, 2500, 1500, 900}};
    return controls;
}

// A dialog: a field, its OK, a button that opens another window and one more command.
inline const Control_table& Dialog_test_controls()
{
    static const Control_table controls = {{"txt_value", Control_kind::text, "", "", 150, 150, 1500, 300},
                                           {"cmd_ok", Control_kind::button, "", "OK", 150, 600, 900, 400},
                                           {"cmd_again", Control_kind::button, "", "Again", 1200, 600, 900, 400},
                                           {"cmd_open", Control_kind::button, "", "Open", 150, 1200, 900, 400}};
    return controls;
}
