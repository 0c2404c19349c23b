// The pictures of the profile group as their users ask for them: the dialogs' drawings with the letters of
// each dialog's dimension column, and the icons of the family button, with their sizes in twips.
#pragma once
#include <set>
#include <string>
#include <vector>

// A dialog's drawing is 3405 x 3420 twips, the design size of its picture box pic1; an icon the 800 x 800
// twips of the button cmd_pic1a.
constexpr double profile_drawing_width = 3405, profile_drawing_height = 3420;
constexpr double section_icon_twips = 800;

struct Expected_drawing {
    std::string name;
    std::set<std::string> letters;
};

inline const std::vector<Expected_drawing> expected_profile_drawings = {
    {"pic15", {"h", "b", "tw", "tf", "r"}},
    {"pic16", {"h", "b", "tw", "tf", "r1", "r2", "et", "es"}},
    {"picub", {"h", "b", "tw", "tf", "r"}},
    {"picuc", {"h", "b", "tw", "tf", "r"}},
    {"picubp", {"h", "b", "tw", "tf", "r"}},
    {"picj", {"h", "b", "tw", "tf", "r"}},
    {"picpfc", {"h", "b", "tw", "tf", "r", "et", "es"}},
    {"picch", {"h", "b", "tw", "tf", "r1", "r2", "et", "es"}},
    {"pic27", {"h", "b1", "b2", "c", "tw", "tf1", "tf2", "ez"}},
};

inline const std::vector<std::string> expected_section_icons = {
    "pic_hea",  "pic_ipe", "pic_upe",  "pic_shs",   "pic_rhs",  "pic_rhsw",  "pic_inp",
    "pic_unp",  "pic_i",   "pic_it",   "pic_ib",    "pic_box",  "pic_box_1", "pic_hsq1",
    "pic_hsq1L", "pic_hsq2", "pic_hsq2L", "pic_box2", "pic_tube", "pic_ub",   "pic_uc",
    "pic_ubp",  "pic_j",   "pic_pfc",  "pic_ch",
};
