// The writers of the project record: the model part (beam, supports, design basis, loads) and the steel
// part (steel, buckling and stiffener options, section), for Save and for Save As.
#pragma once
#include "files/project_record.h"

// Save runs Write_project_model_part and Write_project_steel_part with Save_command::save; Save As runs the
// same two with Save_command::save_as (the program's Write_project_model_part_save_as and
// Write_project_steel_part_save_as): the fields are the same, only the failure message differs.
enum class Save_command { save, save_as };

// Fills the model part of a record the caller has zeroed, and changes the model as saving does:
// project_name and identification take the texts of the main window's txtprosjekt and txtid (left-aligned
// in 60 characters; a text the box still shows as it was opened is kept byte for byte), and the interior
// nodes' node_support_code becomes "R". The loads are the rows the load dialogs' grids hold (see
// grid_load_rows.h), not the lists of the last reading, which end at a refused row. Per-span values and
// load rows beyond span_count and the load counts stay 0.
// A single that is not a number (an infinity or a NaN would make the file unreadable) and a main window
// that is not loaded (the program is ending; a fresh one would hold no project) fail the part: the
// writer's message is shown ("Error occurred trying to Use Save_bjelk  , please retry." or, for Save As,
// "... SaveAs_bjelk ...") and false comes back; the caller then stores nothing. A load row the file cannot
// keep (a span text that is no span number from 1 to 5, a value text that is no number) fails it as well,
// with a message that names the row and what is wrong with it (Unkept_load_field_text), for Save and Save
// As alike.
[[nodiscard]] bool Write_project_model_part(Project_record& record, Save_command command);

// Fills the steel part: the current section family's slots only, the manual C factors only of spans whose
// factors were typed (C3 for the singly symmetric I alone), the weld option for the welded box.
// A value that is not a number, or an E that a single cannot hold, fails the part: Save shows "Error
// occurred during save_EC3 , please retry.", Save As shows nothing (its command reports the failure), and
// false comes back; the caller then stores nothing.
[[nodiscard]] bool Write_project_steel_part(Project_record& record, Save_command command);
