// Start-up sequence of the main window and what its closing unloads.
#include "app/start_up.h"

#include <string>

#include "analysis/recalculation.h"
#include "analysis/resistance_factors.h"
#include "app/beam_layout.h"
#include "app/new_project_defaults.h"
#include "app/steel_layout.h"
#include "app/title_and_caption.h"
#include "files/defaults_file.h"
#include "files/recent_files.h"
#include "files/unsaved_changes.h"
#include "model/model.h"
#include "platform/data_folder.h"
#include "platform/number_input.h"
#include "platform/picture_scale.h"
#include "platform/scratch_folder.h"
#include "platform/twips.h"
#include "platform/windows.h"
#include "sections/missing_data_files.h"
#include "sections/section_picture.h"

namespace {
constexpr double main_window_width_pixels = 1024.0;
constexpr double main_window_height_pixels = 741.12;

// What the settings of the defaults file decide at start-up: the partial factors, the language, the
// file-dialog filter and the title.
void settle_design_basis(Form& main)
{
    Apply_partial_factors();
    // The language saved in the defaults file decides nothing: the annex does.
    language_code = annex_code == "Nor" ? "Nor" : "Eng";
    file_dialog_filter = "*.zec3";
    file_dialog_ext = "zec3";
    Set_program_title_by_annex();
    caption_title = program_title + "  :  " + "New file";
    main.set_caption(caption_title);
}
}

void Set_program_title_by_annex()
{
    if (const std::string title = Annex_program_title(annex_code); !title.empty())
        program_title = title;
}

void Main_form_load()
{
    version = "1.1.0";
    sls_switch_1 = false;
    sls_switch_2 = true;
    sls_switch_3 = false;
    // Files are found through this folder; the current directory is left alone.
    Set_program_folder();
    // Scratch folders of copies that were killed or crashed; those of running copies stay.
    Remove_stale_scratch_folders();

    Form& main = Main_form();
    // Both sizes from the horizontal factor: the window is 1024 x 741.12 pixels on every screen.
    const double twips_per_pixel = Screen_twips_per_pixel_x();
    main.set_width(main_window_name, main_window_width_pixels * twips_per_pixel);
    main.set_height(main_window_name, main_window_height_pixels * twips_per_pixel);

    const Defaults_reading defaults = Read_defaults_file();
    settle_design_basis(main);
    Load_recent_files_menu();

    busy = true;
    Lay_out_main_beam_part();
    // The steel defaults read the material table again and name it when it is missing.
    static_cast<void>(Lay_out_main_steel_part());
    if (Refuse_defaults_grade_outside_table(defaults)) {
        settle_design_basis(main);
        main.set_list_index("cbofyk", steel_grade_index);
    }
    // Before the new project writes its loads into the load dialogs in the system's number format, which
    // the first recalculation reads back.
    Detect_decimal_comma();
    New_project_beam_defaults();
    Report_missing_data_files(New_project_steel_defaults());
    Set_picture_scale(main.picture("Picfelt"), 0, 100, 100, 0);
    main.show_window();
    Show_section_picture();
    Recalculate_all();
    // The project the user starts from: Exit asks nothing until something of it changes.
    Remember_project_as_saved();
    main.set_focus("txtprosjekt");
    busy = false;
}

void Main_form_unload()
{
    for (const char* window : {"frm_B_egenlast", "frm_B_nyttelast", "frm_Zolm_EC3_about", "frm_Zolm_EC3_default",
                               "frm_B_comb1", "frm_B_comb2", "frm_B_grid_mom_Shear_disp_comb"})
        Unload_window(window);
}
