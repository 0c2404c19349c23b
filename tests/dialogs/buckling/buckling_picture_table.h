// The pictures of the buckling group as the controls that show them need them: each control's name (arrays
// as name_index) and its size in twips. The explanatory pictures have no control size of their own; theirs
// are the sizes they are drawn for.
#pragma once
#include <array>
#include <string_view>

struct Expected_picture {
    std::string_view name;
    double width, height;
};

inline constexpr std::array<Expected_picture, 36> expected_buckling_pictures = {{
    {"latbuckl_bot_0", 700, 510},  {"latbuckl_bot_1", 700, 510},  {"latbuckl_bot_2", 700, 510},
    {"latbuckl_bot_3", 700, 510},  {"latbuckl_top_0", 700, 510},  {"latbuckl_top_1", 700, 510},
    {"latbuckl_top_2", 700, 510},  {"latbuckl_top_3", 700, 510},  {"latbuckl5_bot", 540, 510},
    {"latbuckl5_top", 540, 510},   {"load1_level", 700, 560},     {"loadl2", 700, 550},
    {"loadl3", 700, 550},          {"loadl4", 700, 550},          {"Pic_loadlevel1", 615, 495},
    {"Pic_loadlevel2", 615, 495},  {"Pic_loadlevel3", 615, 495},  {"Pic_loadlevel4", 615, 495},
    {"Cmd_bot_novipp", 450, 420},  {"Cmd_top_novipp", 450, 420},  {"Cmd_picvipping", 450, 420},
    {"Cmd_restraint", 450, 420},   {"Cmd_pic_cvalues", 450, 420}, {"picvipping", 4500, 3000},
    {"piclateralrestraint", 4500, 2250}, {"piccfactor", 4500, 3900}, {"cmd_webstiff0", 1485, 555},
    {"cmd_webstiff1", 1485, 780},  {"Picture", 540, 510},         {"picsupport", 4500, 2250},
    {"Cmd_acc_moment", 555, 315},  {"Cmd_loadcomb2", 555, 315},   {"Cmd_610a_b", 555, 315},
    {"Cmd_eng", 495, 375},         {"Cmd_nor", 495, 375},         {"cmd_dom_last", 555, 315},
}};

// The pictures that are one drawing under several names: the main window's load levels are the load-level
// buttons' drawings at their own size, and the three information buttons share one sign.
inline constexpr std::array<std::array<std::string_view, 2>, 6> same_drawing_pairs = {{
    {"Pic_loadlevel1", "load1_level"},
    {"Pic_loadlevel2", "loadl2"},
    {"Pic_loadlevel3", "loadl3"},
    {"Pic_loadlevel4", "loadl4"},
    {"Cmd_restraint", "Cmd_picvipping"},
    {"Cmd_pic_cvalues", "Cmd_picvipping"},
}};
