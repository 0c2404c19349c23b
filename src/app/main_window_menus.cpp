// Menu commands and language buttons of the main window.
#include "app/main_window_menus.h"

#include "analysis/recalculation.h"
#include "app/about_box_texts.h"
#include "app/help_contents.h"
#include "app/main_window_captions.h"
#include "dialogs/buckling/buckling_sketch.h"
#include "files/file_commands.h"
#include "files/recent_files.h"
#include "files/unsaved_changes.h"
#include "model/model.h"
#include "model/section_types.h"
#include "platform/windows.h"

void mnufileitem_Click(int16_t index)
{
    // Open asks before its file dialog, so that the user never picks a file only to be asked.
    constexpr int16_t open_item = 1;
    // Save (2) and Save As (3) skip the question; when Ask_to_save_changes returns false for Open,
    // the command ends before the caption is stored or a file is touched.
    if (index == open_item && !Ask_to_save_changes(Save_current_project))
        return;
    // The caption is stored before File_menu_command runs, so the caption the window showed before
    // the command is kept in saved_window_caption.
    saved_window_caption = Main_form().caption();
    File_menu_command(index);
}

void mnurecentfile_Click(int16_t index)
{
    // Every recent file asks, unlike the File menu where only Open does; a false answer cancels
    // the open and leaves the caption stored earlier as it was.
    if (!Ask_to_save_changes(Save_current_project))
        return;
    saved_window_caption = Main_form().caption();
    Open_recent_file(index);
}

void mnuexit_Click()
{
    // The window is unloaded only when Ask_to_save_changes returns true; otherwise the click
    // changes nothing.
    if (Ask_to_save_changes(Save_current_project))
        Unload_window(main_window_name);
}

void mnudefault_Click()
{
    Window("frm_Zolm_EC3_default").show_window_modal();
}

void mnuutskrift_Click()
{
    Window("frm_Zolm_EC3_printout").show_window_modal();
}

void mnuhelpcontents_Click()
{
    Show_help_contents();
}

void mnuabout_Click()
{
    Show_about_box();
}

namespace {
// The buckling sketch's list of labels left out reads in the language: it is drawn again where it stands.
void redraw_sketch_in_language()
{
    Redraw_buckling_sketch(buck_sketch_y0);
}
}

void Cmd_eng_Click()
{
    // A click while busy is set changes nothing: not language_code, not the captions, and no pass
    // runs.
    if (busy)
        return;
    // The language is set before the redraw, because the sketch's labels read in the language.
    language_code = "Eng";
    Set_captions_main_beam_eng();
    Set_captions_main_steel_eng();
    redraw_sketch_in_language();
    // The pass comes last, after the captions and sketch are in the new language.
    Recalculate_all();
}

void Cmd_nor_Click()
{
    if (busy)
        return;
    // Same order as Cmd_eng_Click; only the code string and the two caption routines differ.
    language_code = "Nor";
    Set_captions_main_beam_nor();
    Set_captions_main_steel_nor();
    redraw_sketch_in_language();
    Recalculate_all();
}

// The table is built on the first call and returned by reference, so every later call sees the
// same items at the same addresses.
const std::vector<Profile_menu_item>& Profile_menu_items()
{
    // Six rolled families get their series name here; every other family's dialog names its own.
    static const std::vector<Profile_menu_item> items = {
        {"mnup01", section_hea, "HEA", "p01", false},
        {"mnup02", section_heb, "HEB", "p02", false},
        {"mnup03", section_hem, "HEM", "p03", false},
        {"mnup04", section_ipe, "IPE", "p04", false},
        {"mnup015", section_inp, "INP", "p15", false},
        {"mnup05", section_upe, "UPE", "p05", false},
        {"mnup16", section_unp, nullptr, "p16", false},
        {"mnup06", section_shs_hot, nullptr, "p06", false},
        {"mnup07", section_rhs_hot, nullptr, "p07", false},
        {"mnup08", section_cfshs, nullptr, "p08", false},
        {"mnup09", section_cfrhs, nullptr, "p09", false},
        {"mnup21", section_welded_i, nullptr, "p21", false},
        {"mnup22", section_mono_i, nullptr, "p22", false},
        {"mnup23", section_welded_box, nullptr, "p23", false},
        {"mnup27", section_box_unequal, nullptr, "p27", false},
        {"mnup24", section_hat_box_equal, nullptr, "p24", false},
        {"mnup25", section_hat_box_unequal, nullptr, "p25", false},
        {"mnup31", section_tube, nullptr, "p31", false},
        {"mnup41", section_general, nullptr, "p41", false},
        {"mnuu", section_british_u, "U", "p101", true},
        {"mnuj", section_british_j, "J", "p102", true},
        {"mnuc", section_british_c, "C", "p103", true},
    };
    return items;
}

void Profile_menu_Click(const Profile_menu_item& item)
{
    // The family is made current before its dialog opens, so the dialog opens with it already set.
    section_type = item.type;
    // A null series_name leaves section_series_name as it was: clicking mnup01 and then mnup16
    // leaves "HEA".
    if (item.series_name)
        section_series_name = item.series_name;
    Form& dialog = Window(item.dialog);
    // Only the three British items (mnuu, mnuj, mnuc) have modeless set; every other family's
    // dialog is shown modal and blocks until it closes.
    if (item.modeless)
        dialog.show_window();
    else
        dialog.show_window_modal();
}

std::vector<Main_window_command> Main_window_menu_commands()
{
    std::vector<Main_window_command> commands = {
        {"mnuexit", mnuexit_Click},
        {"mnudefault", mnudefault_Click},
        {"mnuutskrift", mnuutskrift_Click},
        {"mnuhelpcontents", mnuhelpcontents_Click},
        {"mnuabout", mnuabout_Click},
        {"Cmd_eng", Cmd_eng_Click},
        {"Cmd_nor", Cmd_nor_Click},
    };
    // Each lambda captures index by value, so File item 2 always calls mnufileitem_Click(2),
    // whatever the loop variable does afterwards.
    for (int16_t index = 1; index <= 3; ++index)
        commands.push_back({Control_name("mnufileitem", index), [index] { mnufileitem_Click(index); }});
    for (int16_t index = 1; index <= max_recent_files; ++index)
        commands.push_back({Control_name("mnurecentfile", index), [index] { mnurecentfile_Click(index); }});
    // Each lambda captures the item by reference; the reference points into the static table of
    // Profile_menu_items, which lives until the program ends.
    for (const Profile_menu_item& item : Profile_menu_items())
        commands.push_back({item.item, [&item] { Profile_menu_Click(item); }});
    return commands;
}
