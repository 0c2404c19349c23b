// The family codes and their dialogs.
#include "dialogs/sections/section_form.h"

#include "model/section_input.h"
#include "model/section_types.h"
#include "platform/windows.h"

const char* Section_form_name(int16_t type)
{
    static const struct {
        int16_t type;
        const char* dialog;
    } forms[] = {
        {section_hea, "p01"},
        {section_heb, "p02"},
        {section_hem, "p03"},
        {section_ipe, "p04"},
        {section_upe, "p05"},
        {section_shs_hot, "p06"},
        {section_rhs_hot, "p07"},
        {section_cfshs, "p08"},
        {section_cfrhs, "p09"},
        {section_inp, "p15"},
        {section_unp, "p16"},
        {section_welded_i, "p21"},
        {section_mono_i, "p22"},
        {section_welded_box, "p23"},
        {section_hat_box_equal, "p24"},
        {section_hat_box_unequal, "p25"},
        {section_box_unequal, "p27"},
        {section_tube, "p31"},
        {section_general, "p41"},
        {section_british_u, "p101"},
        {section_british_j, "p102"},
        {section_british_c, "p103"},
    };
    for (const auto& form : forms)
        if (form.type == type)
            return form.dialog;
    return nullptr;
}

void Show_section_form()
{
    const char* dialog = Section_form_name(section_type);
    if (!dialog)
        return;
    // A British dialog the Profile menu left open without modality is brought to the front as it stands: a
    // second, modal instance of the same window cannot be, and its activation makes the family current.
    if (Window_loaded(dialog) && Window(dialog).window_visible()) {
        Window(dialog).show_window();
        return;
    }
    Window(dialog).show_window_modal();
}
