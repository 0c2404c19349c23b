// The frame, drawing and openness rules the section dialogs share.
#include "dialogs/sections/section_dialog_frame.h"

#include "model/section_input.h"
#include "model/section_types.h"
#include "platform/picture_registry.h"
#include "platform/windows.h"

void Size_section_dialog(Form& dialog, const char* dialog_name, double height_factor)
{
    // Example: fr2 1800 wide and pic1 3405 wide give (1800 + 3405) × 1.04 = 5413.2 twips.
    dialog.set_width(dialog_name, (dialog.width("fr2") + dialog.width("pic1")) * 1.04);
    dialog.set_height(dialog_name,
                      (dialog.height("fr3") + dialog.height("fr4") + dialog.height("pic1")) * height_factor);
}

namespace {
// pic1 and the dimension frame beside it. The picture box of the dimension frame takes its top margin from
// the frame's width and its left margin from the frame's height, as the dialogs have always placed it; a
// dialog whose list box keeps its design place leaves it.
void lay_out_drawing_and_dimension_frame(Form& dialog, double w, double h, bool place_pic2)
{
    // pic1's size is read first because fr2's height copies it. Only pic1's place changes here.
    const double drawing_width = dialog.width("pic1");
    const double drawing_height = dialog.height("pic1");
    dialog.set_left("pic1", 0.01 * w);
    dialog.set_top("pic1", 0.01 * h);
    // fr2's height is set before frame_height is read, so pic2 takes its size from the new height.
    dialog.set_height("fr2", drawing_height);
    dialog.set_left("fr2", 0.02 * w + drawing_width);
    dialog.set_top("fr2", 0.01 * h);
    const double frame_width = dialog.width("fr2");
    const double frame_height = dialog.height("fr2");
    if (place_pic2) {
        dialog.set_width("pic2", 0.98 * frame_width);
        dialog.set_height("pic2", 0.9 * frame_height);
        // Example: a frame 1800 wide puts pic2's top at 90 twips.
        dialog.set_top("pic2", 0.05 * frame_width);
        dialog.set_left("pic2", 0.01 * frame_height);
    }
}
}

void Lay_out_section_dialog(Form& dialog, const char* dialog_name, bool place_pic2)
{
    const double w = dialog.width(dialog_name);
    const double h = dialog.height(dialog_name);
    lay_out_drawing_and_dimension_frame(dialog, w, h, place_pic2);
    // pic1 keeps the height Show_section_drawing gave it; this layout only moves it.
    const double drawing_height = dialog.height("pic1");
    for (const char* frame : {"fr3", "fr4"}) {
        dialog.set_width(frame, 0.97 * w);
        dialog.set_left(frame, 0.01 * w);
    }
    // With pic1 3420 high, fr3's top is at 3556.8. fr4 starts right at fr3's bottom, with no gap.
    dialog.set_top("fr3", 1.04 * drawing_height);
    dialog.set_top("fr4", 1.04 * drawing_height + dialog.height("fr3"));
}

void Size_side_by_side_section_dialog(Form& dialog, const char* dialog_name)
{
    dialog.set_width(dialog_name, (dialog.width("fr2") + dialog.width("pic1")) * 1.04);
    // Example: pic1 3420 high and fr3 2000 high give (3420 + 2000) × 1.13 = 6124.6 twips.
    dialog.set_height(dialog_name, (dialog.height("pic1") + dialog.height("fr3")) * 1.13);
}

void Lay_out_side_by_side_section_dialog(Form& dialog, const char* dialog_name)
{
    const double w = dialog.width(dialog_name);
    const double h = dialog.height(dialog_name);
    lay_out_drawing_and_dimension_frame(dialog, w, h, true);
    // fr3 spans 0.01 W to 0.495 W and fr4 spans 0.51 W to 0.985 W, leaving 0.015 W between them.
    const double frames_top = 1.03 * dialog.height("pic1");
    dialog.set_width("fr3", 0.97 * w / 2);
    dialog.set_left("fr3", 0.01 * w);
    dialog.set_width("fr4", 0.95 * w / 2);
    dialog.set_left("fr4", 0.51 * w);
    dialog.set_top("fr3", frames_top);
    dialog.set_top("fr4", frames_top);
}

void Show_section_drawing(Form& dialog, const char* drawing)
{
    // For a name that isn't registered, pic1 keeps its current size, but set_icon still runs with
    // that name.
    if (const Registered_picture* picture = Find_registered_picture(drawing)) {
        dialog.set_width("pic1", picture->width_twips);
        dialog.set_height("pic1", picture->height_twips);
    }
    dialog.set_icon("pic1", drawing);
}

void Set_section_openness(int16_t type)
{
    const bool closed = Is_closed_section(type);
    // The global is written before the main window's controls change, so both follow the same
    // family.
    section_closed = closed;
    Form& main = Main_form();
    main.set_enabled("Fra_lat_tor", !closed);
    // Only enabled states change; the check box's tick is left as it is.
    main.set_enabled("Check_vipping", !closed);
}
