// The three load dialogs share one design. Their field arrays and buttons are the grid table's
// (Load_dialog_of), so a control the load procedures name is always a control of the window; the cases
// differ further in the width of the q2 heading and in the fixed captions of some headings.
#include "input/load_dialog_controls.h"

#include <string>
#include <vector>

#include "input/load_grids.h"
#include "platform/form.h"
#include "platform/invariant.h"

namespace {
using K = Control_kind;

// A grid column's heading and its fixed place within the frame (twips).
struct Column {
    std::string heading;
    double left, width;
};

// The design of a grid: its frame and its columns, the span column first, then the value columns in the
// order of the grid table.
struct Grid_design {
    Load_kind kind;
    const char* frame;
    std::vector<Column> columns;
};

// The order of the frames is the order in which the window holds them.
const std::vector<Grid_design>& grid_designs()
{
    static const std::vector<Grid_design> designs = {
        {Load_kind::uniform, "Fra_jevn", {{"Lblf_j", 120, 855}, {"Lblq_j", 960, 1935}}},
        {Load_kind::trapezoid,
         "Fra_trap",
         {{"Lblf_t", 120, 735}, {"Lblq1_t", 840, 735}, {"Lblq2_t", 1560, 735}, {"lbla1_t", 2280, 735},
          {"lblb1_t", 3000, 735}}},
        {Load_kind::moment, "Fra_mom", {{"Lblf_m", 240, 855}, {"Lblm_m", 1080, 855}, {"Lbld_m", 1920, 975}}},
        {Load_kind::point, "Fra_punkt", {{"Lblf_p", 240, 855}, {"Lblp_p", 1080, 855}, {"lblc_p", 1920, 975}}},
    };
    return designs;
}

constexpr double field_height = 375;
constexpr double heading_height = 360;
constexpr double button_width = 855;
constexpr double button_height = 495;

// The fixed heading captions that differ between G and the two variable cases.
struct Heading_captions {
    const char* q_uniform;
    const char* x2;
    const char* moment;
    const char* moment_x;
    const char* point;
    const char* point_x;
};

std::string caption_of(const std::string& heading, const Heading_captions& h)
{
    const struct {
        const char* heading;
        const char* caption;
    } fixed[] = {{"Lblq_j", h.q_uniform}, {"Lblq1_t", "q1"},   {"Lblq2_t", "q2"},       {"lbla1_t", " x1"},
                 {"lblb1_t", h.x2},       {"Lblm_m", h.moment}, {"Lbld_m", h.moment_x}, {"Lblp_p", h.point},
                 {"lblc_p", h.point_x}};
    for (const auto& f : fixed)
        if (heading == f.heading)
            return f.caption;
    return {};  // the span headings: written in the language of the moment at every activation
}

Control_table build(Load_case load_case, double q2_heading_width, const Heading_captions& h)
{
    const Load_dialog& dialog = Load_dialog_of(load_case);
    Control_table c;
    // The frame captions, the clear button's and the span headings' are the language's, set at every
    // activation of the dialog.
    for (const Grid_design& design : grid_designs())
        c.push_back({design.frame, K::frame, "", "", 0, 0, 0, 0});
    c.push_back({"Pictrapes", K::picture, "Fra_trap", "", 0, 0, 0, 0, drawing});
    c.push_back({"Picmom", K::picture, "Fra_mom", "", 0, 0, 0, 0, drawing});
    c.push_back({"Picpunkt", K::picture, "Fra_punkt", "", 0, 0, 0, 0, drawing});
    for (const Grid_design& design : grid_designs()) {
        const Load_grid& grid = dialog.grid(design.kind);
        Zolm_check(design.columns.size() == grid.value_columns.size() + 1, "a grid design without its columns");
        for (size_t col = 0; col < design.columns.size(); ++col) {
            const Column& column = design.columns[col];
            const std::string& heading = column.heading;
            const double heading_width = heading == "Lblq2_t" ? q2_heading_width : column.width;
            c.push_back({heading, K::label, design.frame, caption_of(heading, h), column.left, 0, heading_width,
                         heading_height, bordered});
            const std::string& array = col == 0 ? grid.span_column : grid.value_columns[col - 1];
            for (int row = 0; row < grid.rows; ++row)
                c.push_back({Control_name(array, row), K::text, design.frame, "", column.left, 0, column.width,
                             field_height});
        }
    }
    c.push_back({dialog.ok_button, K::button, "", "OK", 0, 0, button_width, button_height});
    c.push_back({dialog.clear_button, K::button, "", "", 0, 0, button_width, button_height});
    return c;
}

const Grid_design& design_of(Load_kind kind)
{
    for (const Grid_design& design : grid_designs())
        if (design.kind == kind)
            return design;
    Zolm_check(false, "a load kind without a grid");
    return grid_designs().front();
}

const Heading_captions g_headings = {"q ", "x2", " M ", " x ", " P", " x "};
const Heading_captions q_headings = {" q", " x2", " M", " x", " P ", " x"};
}

std::vector<std::string> Load_grid_headings(Load_kind kind)
{
    std::vector<std::string> headings;
    for (const Column& column : design_of(kind).columns)
        headings.push_back(column.heading);
    return headings;
}

std::string Load_grid_frame(Load_kind kind)
{
    return design_of(kind).frame;
}

const Control_table& G_load_dialog_controls()
{
    static const Control_table controls = build(Load_case::g, 855, g_headings);
    return controls;
}

const Control_table& Q1_load_dialog_controls()
{
    static const Control_table controls = build(Load_case::q1, 735, q_headings);
    return controls;
}

const Control_table& Q2_load_dialog_controls()
{
    static const Control_table controls = build(Load_case::q2, 735, q_headings);
    return controls;
}
