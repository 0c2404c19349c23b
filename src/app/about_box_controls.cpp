// The About box's controls: the pictures hold the program's mark and a beam sketch; the labels are
// written by the box's load handler. OK is the one control the keys reach.
#include "app/about_box_controls.h"

const Control_table& About_box_controls()
{
    using K = Control_kind;
    static const Control_table controls = {
        {"Picture1", K::picture, "", "", 0, 0, about_box_width, about_box_height},
        {"Image1", K::picture, "Picture1", "", 600, 300, 510, 510},
        {"Image2", K::picture, "Picture1", "", 180, 1920, 1845, 960},
        {"ab1", K::label, "Picture1", "", 2400, 120, 4620, 555},
        {"ab2", K::label, "Picture1", "", 2400, 720, 4755, 240},
        {"ab3", K::label, "Picture1", "", 2400, 1020, 4635, 300},
        {"ab3a", K::label, "Picture1", "", 2400, 1320, 4635, 300},
        {"ab4", K::label, "Picture1", "", 2400, 2040, 4515, 900},
        {"cmdOK", K::button, "Picture1", "OK", about_ok_left, about_ok_top, about_ok_width, about_ok_height},
    };
    return controls;
}
