// The load-level input of the buckling dialog. The height shown beside "Za=" on the main window is the one
// the check uses (Load_level_z_in_effect), so it agrees with what the loaded-span check shows.
#include "checks/load_level_input.h"

#include <string>

#include "checks/ltb_check.h"
#include "checks/ltb_loaded_span.h"
#include "model/model.h"
#include "model/section_types.h"
#include "platform/number_format.h"
#include "platform/windows.h"
#include "sections/general_section.h"

namespace {

constexpr const char* buckling_dialog = "frm_Zolm_EC3_vipping";
constexpr int centroid_level = 2;
constexpr int typed_level = 4;

// The dialog's option button of load level 1 .. 4; nullptr for any other value.
const char* Level_button(int option)
{
    constexpr const char* buttons[] = {"load1_level", "loadl2", "loadl3", "loadl4"};
    return option >= 1 && option <= 4 ? buttons[option - 1] : nullptr;
}

}

void Enable_load_level_input(int span)
{
    // A flange held at restraint points is checked segment by segment with C2 zg for a segment under
    // load, and a cantilever's flange is checked whole, held or not: the load level counts for every flange
    // that is checked.
    const bool top_checked = !Flange_held_unchecked(span, false);
    const bool bot_checked = !Flange_held_unchecked(span, true);
    if (!Span_carries_transverse_load(span) || !(top_checked || bot_checked))
        return;

    Form& dialog = Window(buckling_dialog);
    if (section_type == section_general) {
        Fix_load_level_general_profile();
        load_level_option = centroid_level;
    } else {
        for (int option = 1; option <= 4; ++option)
            dialog.set_enabled(Level_button(option), true);
        // Selected without the focus: the user stays in the control he works in (a restraint list changed by
        // the arrow keys, the span selector), whose change made the load level matter.
        if (const char* button = Level_button(load_level_option))
            dialog.set_value(button, -1);
    }

    Form& main = Main_form();
    if (Level_button(load_level_option) != nullptr) {
        main.set_visible("Pic_loadlevel" + std::to_string(load_level_option), true);
        if (load_level_option == typed_level) {
            dialog.set_visible("Txt_zdist", true);
            dialog.set_visible("Lbl_zdist", true);
        }
    }
    main.set_enabled("Fraloadlevel", true);
    main.set_visible("Lbl_load_level_na", false);
    main.set_visible("Lbl_zdist", true);
    main.set_text("Lbl_zdist_val", Format_number(Load_level_z_in_effect(), "0"));
    main.set_enabled("cmd_lat_buck", true);
}
