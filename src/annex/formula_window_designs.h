// The seven combination-formula windows as data: per annex window its width, border, caption and two
// introductory lines (the Norway window in both languages) and its three expressions; the user-defined
// window's texts in both languages. The expressions are fixed texts that name the factors, not values.
#pragma once
#include <vector>

#include "annex/info_windows.h"
#include "app/main_window_captions.h"

struct Formula_window_texts {
    const char* caption;  // nullptr in `norwegian`: the window is English only
    const char* first_line;
    const char* second_line;
};

struct Formula_window_design {
    const char* window;
    const char* annex;    // `annex_code`
    double width_factor;  // of the main window's width
    Info_window_border border;
    Formula_window_texts english;
    Formula_window_texts norwegian;
    const char* combinations_caption;  // the frame around the ULS and SLS frames ("": none)
    const char* expression_610a;
    const char* expression_610b;
    const char* expression_614b;
};

const std::vector<Formula_window_design>& Formula_window_designs();

constexpr const char* user_formula_window_name = "frm_B_loadcomb_user";
constexpr double user_formula_width_factor = 0.39;

// The user-defined window's caption in both languages.
struct User_formula_caption {
    const char* english;
    const char* norwegian;
};
const User_formula_caption& User_formula_window_caption();
// The controls of the user-defined window whose texts follow the language, in both languages.
const std::vector<Caption_row>& User_formula_window_texts();
