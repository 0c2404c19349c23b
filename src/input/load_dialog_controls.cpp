// The three load dialogs share one design; they differ in the suffix of the field arrays ("E" in G, "N"
// in Q1, "N_2" in Q2), in the names of the two buttons, in the width of the q2 heading and in the fixed
// captions of some headings.
#include "input/load_dialog_controls.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/form.h"

namespace {
using K = Control_kind;

// One column of a grid: its field array and its heading.
struct Column {
    const char* field;  // the field array's name up to the case suffix ("TxtQ" of "TxtQE_j")
    const char* after;  // what follows the suffix ("_j"), may be empty
    const char* heading;
    double left, width;
};

struct Grid {
    const char* frame;
    int rows;
    double field_height;
    int first_tab;  // tab index of the span field of row 0; the row's fields follow it
    std::vector<Column> columns;
};

// The fixed heading captions that differ between G and the two variable cases.
struct Heading_captions {
    const char* q_uniform;
    const char* x2;
    const char* moment;
    const char* moment_x;
    const char* point;
    const char* point_x;
};

Control_table build(const std::string& e, const std::string& ok, const std::string& clear, double q2_heading_width,
                    const Heading_captions& h)
{
    const std::vector<Grid> grids = {
        {"Fra_jevn", 5, 322, 10, {{"Txtfelt", "_j", "Lblf_j", 120, 855}, {"TxtQ", "_j", "Lblq_j", 960, 1935}}},
        {"Fra_trap", 10, 375, 20,
         {{"Txtfelt", "_t", "Lblf_t", 120, 735},
          {"TxtQ1", "_t", "Lblq1_t", 840, 735},
          {"TxtQ2", "_t", "Lblq2_t", 1560, 735},
          {"Txta", "_t", "lbla1_t", 2280, 735},
          {"Txtb", "_t", "lblb1_t", 3000, 735}}},
        {"Fra_mom", 6, 375, 70,
         {{"Txtfelt", "_m", "Lblf_m", 240, 855}, {"Txtm", "", "Lblm_m", 1080, 855}, {"Txtd", "", "Lbld_m", 1920, 975}}},
        {"Fra_punkt", 10, 375, 90,
         {{"Txtfelt", "_p", "Lblf_p", 240, 855}, {"Txtp", "", "Lblp_p", 1080, 855}, {"Txtc", "", "lblc_p", 1920, 975}}},
    };
    const std::pair<const char*, const char*> heading_captions[] = {
        {"Lblq_j", h.q_uniform}, {"Lblq1_t", "q1"},   {"Lblq2_t", "q2"},       {"lbla1_t", " x1"},
        {"lblb1_t", h.x2},       {"Lblm_m", h.moment}, {"Lbld_m", h.moment_x}, {"Lblp_p", h.point},
        {"lblc_p", h.point_x}};
    auto caption_of = [&](const std::string& heading) -> std::string {
        for (const auto& [name, caption] : heading_captions)
            if (heading == name)
                return caption;
        return {};  // the span headings: written in the language of the moment at every activation
    };

    Control_table c;
    // The frame captions, the clear button's and the span headings' are the language's, set at every
    // activation of the dialog.
    for (const Grid& grid : grids)
        c.push_back({grid.frame, K::frame, "", "", 0, 0, 0, 0});
    c.push_back({"Pictrapes", K::picture, "Fra_trap", "", 0, 0, 0, 0, drawing});
    c.push_back({"Picmom", K::picture, "Fra_mom", "", 0, 0, 0, 0, drawing});
    c.push_back({"Picpunkt", K::picture, "Fra_punkt", "", 0, 0, 0, 0, drawing});
    for (const Grid& grid : grids) {
        const int columns = static_cast<int>(grid.columns.size());
        for (int col = 0; col < columns; ++col) {
            const Column& column = grid.columns[static_cast<size_t>(col)];
            const std::string heading = column.heading;
            const double heading_width = heading == "Lblq2_t" ? q2_heading_width : column.width;
            c.push_back({heading, K::label, grid.frame, caption_of(heading), column.left, 0, heading_width, 360,
                         bordered});
            const std::string array = column.field + e + column.after;
            for (int row = 0; row < grid.rows; ++row)
                c.push_back({Control_name(array, row), K::text, grid.frame, "", column.left, 0, column.width,
                             grid.field_height, no_flags, {}, grid.first_tab + columns * row + col});
        }
    }
    c.push_back({ok, K::button, "", "OK", 0, 0, 855, 495, no_flags, {}, 121});
    c.push_back({clear, K::button, "", "", 0, 0, 855, 495, no_flags, {}, 120});
    return c;
}

const Heading_captions g_headings = {"q ", "x2", " M ", " x ", " P", " x "};
const Heading_captions q_headings = {" q", " x2", " M", " x", " P ", " x"};
}

const Control_table& G_load_dialog_controls()
{
    static const Control_table controls = build("E", "Cmdok_e", "cmd_e_last_clear", 855, g_headings);
    return controls;
}

const Control_table& Q1_load_dialog_controls()
{
    static const Control_table controls = build("N", "Cmdok_n", "cmd_n_last_clear", 735, q_headings);
    return controls;
}

const Control_table& Q2_load_dialog_controls()
{
    static const Control_table controls = build("N_2", "Cmdok_n", "cmd_n_last_clear", 735, q_headings);
    return controls;
}
