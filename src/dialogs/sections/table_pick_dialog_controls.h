// The control tables of the table-pick dialogs: the family's drawing, the frame of dimensions with the list
// of the table's rows, its OK and the column of dimension values, the frame of section properties and the
// frame of capacities. The rolled families `p01` HEA to `p05` UPE and the hollow sections `p06` to `p09` are
// built here whole; the dialogs of other families with the same design build theirs from one description.
#pragma once
#include <string>
#include <vector>

#include "platform/control_table.h"

// The dialogs p01 to p05 and p06 to p09, in family order.
inline constexpr const char* rolled_family_dialogs[] = {"p01", "p02", "p03", "p04", "p05"};
inline constexpr const char* hollow_section_dialogs[] = {"p06", "p07", "p08", "p09"};
// INP, UNP and the British families UB/UC/UBP, J and PFC/CH.
inline constexpr const char* profile_dialogs[] = {"p15", "p16", "p101", "p102", "p103"};

// One row of the dimension column: the caption before the value ("h =") and the value label (`sth`).
struct Dimension_row {
    const char* caption;
    const char* label;
    const char* caption_name = nullptr;  // the caption label's own name; nullptr: "lbl_" and the value label's
};

// What one table-pick design has of its own.
struct Table_pick_design {
    const char* dimension_frame;            // caption of fr2, stored with a doubled ampersand
    std::vector<Dimension_row> dimensions;  // top to bottom; mass `ostg` and surface `ostf` follow them
    bool turn_button = false;               // `cbuttbucklingy` between the list and OK
    bool corner_radius_tip = false;         // the hidden three-line label `tooltip`
    const char* radius_tool_tip = "";       // the fixed tool tip of `str` ("" none)
    bool short_modulus_captions = false;    // "Wely =", "Wply =", "Weffy =" for "Wel,y =" ...
    std::vector<const char*> subtypes = {}; // the options `prof1` ... of frame `fr11` "Profile type", under the list
    double dimension_frame_width = 4500;    // design width of fr2
    double property_frame_width = 7950;     // design sizes of fr3 and fr4 (the activation sets their widths)
    double capacity_frame_width = 7950;
    double capacity_frame_height = 1300;
};

// The whole table of a dialog of that design, every control at its design place in twips: `pic1` at the
// drawings' size, `fr2` as high as it. The dialog's load sizes the window from `fr2`, `pic1`, `fr3` and
// `fr4`, and its activation places those and `pic2`. Every value label has its caption label, named
// "lbl_" and the value label's name ("lbl_sth" holds "h ="); the class label is followed by `lbl_class_my`
// "(My)". Value labels are right-aligned and start empty.
Control_table Table_pick_dialog_controls(const Table_pick_design& design);

// The table of p01 ... p09, p15, p16 or p101 ... p103 (one of those names).
const Control_table& Table_pick_dialog_controls(const std::string& dialog);
