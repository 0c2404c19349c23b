// The six psi0 windows as data: per annex its title, its table heading, and per row the text, the value
// text and the designed height, in display order from top to bottom. Only the Norway window has Norwegian
// texts; the others are English whatever the language.
#pragma once
#include <string>
#include <vector>

#include "annex/info_windows.h"

struct Psi0_row {
    const char* text_label;  // "Lbl_a" ...; the value label is its name and "_psi0" unless `value_label` says
    const char* english;
    const char* norwegian;   // nullptr: the row has English only
    const char* value;       // "psi0 = 0.7", the same in both languages
    double height;           // twips
    double gap_before;       // twips between this row and the one above (the first row: unused)
    const char* value_label = nullptr;
};

struct Psi0_window_design {
    const char* window;
    const char* annex;  // `annex_code`
    const char* caption_english;
    const char* caption_norwegian;  // nullptr: English only
    const char* frame_english;
    const char* frame_norwegian;
    std::vector<Psi0_row> rows;
    double height_factor;        // window height / the main window's outer height
    double panel_top_factor;     // panel top / frame height
    double panel_height_factor;  // panel height / frame height
    const char* ok_button;
    double ok_width;  // twips
    Info_window_border border;
};

const std::vector<Psi0_window_design>& Psi0_window_designs();

// The name of a row's value label.
std::string Psi0_value_label(const Psi0_row& row);
