// The control table of the lateral-torsional buckling dialog `frm_Zolm_EC3_vipping`: six frames one below
// the other (buckling lengths, load level, restraint points, C factors and capacity, external moment, span
// number), the OK button and three hidden explanatory pictures. The dialog's layout sets most places from
// its own size; the table holds the fixed sizes and places of the design.
#pragma once
#include "platform/control_table.h"

constexpr const char* buckling_dialog_name = "frm_Zolm_EC3_vipping";

const Control_table& Buckling_dialog_controls();

// The twin controls of one flange. Most names end in "_bot" or "_top"; some twins differ in the case of a
// letter ("Cbo_bot" and "cbo_top", "lbl_c1_bot" and "Lbl_c1_top"), as the dialog has always named them.
struct Buckling_flange_controls {
    const char* kz_frame;           // buckling length
    const char* k_picture;
    const char* k_options;          // control array 0..3: k 2.0, 1.0, 0.7, 0.5
    const char* k_typed;            // typed k chosen
    const char* k_label;            // "k ="
    const char* k_box;              // typed k
    const char* restraint_frame;
    const char* restraint_list;     // "0" to "6" restraint points
    const char* restrained_button;  // continuously restrained
    const char* cap_frame;          // C factors and capacity
    const char* cap_picture;
    const char* c_labels[4];        // "C1 =", "C2 =", "C3 =", "Mdby="
    const char* c_boxes[4];         // C1, C2, C3 and Mb,Rd (shown only)
    const char* no_buckling;        // in place of the factor rows while continuously restrained
};
extern const Buckling_flange_controls bottom_flange_controls;
extern const Buckling_flange_controls top_flange_controls;
