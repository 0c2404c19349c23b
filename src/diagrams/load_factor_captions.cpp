// The caption line of each load diagram.
#include "diagrams/load_factor_captions.h"

#include <functional>

#include "diagrams/load_case_state.h"
#include "diagrams/pixel_polygon.h"
#include "model/beam.h"
#include "model/program_state.h"
#include "platform/label_layout.h"
#include "platform/number_format.h"

namespace {
// Heights above the lowest row's base line y: the case name's top stands at y + 90 and the factor
// items at y + 88.
constexpr float name_above = 90;    // the name's top above the lowest row's base line
constexpr float factors_above = 88;
// G's rows start at 20 and those of Q1 and Q2 at 10, so G's line goes to 20 - 10 + 90 = 100, the
// same height as Q1's and Q2's 10 + 90 = 100.
constexpr float g_caption_drop = 10;  // G's rows start 10 higher than those of Q1 and Q2
constexpr double name_size = 9;
constexpr double item_size = 7;
const char* const factor_pattern = "##0.00";

struct Case_names {
    const char* nor;
    const char* eng;
};
constexpr Case_names g_names{"Permanent last (G):", "Permanent load (G):"};
constexpr Case_names q1_names{"Variabel last Q1:", "Variable load Q1:"};
constexpr Case_names q2_names{"Variabel last Q2:", "Variable load Q2: "};

void write_item(Picture& picture, float x, float y, Bgr_color color, const std::string& text)
{
    picture.set_fore_color(color);
    picture.set_font_size(item_size);
    Fixed_text(picture, x, y, text);
}

void write_name(Picture& picture, float x, float y, const std::string& name_nor, const std::string& name_eng)
{
    picture.set_fore_color(color_black);
    picture.set_font_size(name_size);
    picture.set_font_bold(false);
    // Any language code other than "Eng" gets the Norwegian name.
    Heading_text(picture, x, y + name_above, language_code == "Eng" ? name_eng : name_nor);
}

bool situation_a()
{
    // Any design situation other than "610a" selects the b factors and the b wording.
    return design_situation == "610a";
}

// The line of the case being drawn; G's is written 10 lower.
void draw_caption(Picture& picture, float x, float y,
                  const std::function<void(float y, const Case_names& names)>& write_line)
{
    // Sets the font name the items keep, since write_item and write_name change only colour, size
    // and weight.
    picture.set_current_x(x);
    picture.set_current_y(y + name_above);
    picture.set_fore_color(color_blue);
    picture.set_font_name("Arial");
    picture.set_font_size(8);
    // The flags decide which line is written: with none set nothing is written, and with more than
    // one set each set case writes its own line.
    if (drawing_case_q1)
        write_line(y, q1_names);
    if (drawing_case_q2)
        write_line(y, q2_names);
    if (drawing_case_g)
        write_line(y - g_caption_drop, g_names);
    picture.set_fore_color(color_black);
}
}

void Write_case_factors(Picture& picture, float x, float y, float sls, float uls_610a, float uls_610b,
                        const std::string& name_nor, const std::string& name_eng)
{
    // The factors sit 2 units below the name's top and share its x: labels in blue, figures in
    // black.
    const float line_y = y + factors_above;
    write_name(picture, x, y, name_nor, name_eng);
    write_item(picture, x + 38, line_y, color_blue, "SLS:");
    write_item(picture, x + 43, line_y, color_black, Format_number(sls, factor_pattern));
    write_item(picture, x + 48, line_y, color_blue, "ULS:");
    // The standard caption has one SLS factor for both situations; only the ULS factor and its
    // equation follow the design situation.
    write_item(picture, x + 53, line_y, color_blue, situation_a() ? "Eq. 6.10a:" : "Eq. 6.10b:");
    write_item(picture, x + 63, line_y, color_black, Format_number(situation_a() ? uls_610a : uls_610b, factor_pattern));
}

void Write_case_factors_user(Picture& picture, float x, float y, float sls_a, float sls_b, float uls_a, float uls_b,
                             const std::string& name_nor, const std::string& name_eng)
{
    const float line_y = y + factors_above;
    write_name(picture, x, y, name_nor, name_eng);
    write_item(picture, x + 35, line_y, color_blue, "SLS:");
    // Unlike the standard caption, the user's SLS factor also follows the design situation, so the
    // items sit at wider offsets to fit the longer ULS wording.
    write_item(picture, x + 40, line_y, color_black, Format_number(situation_a() ? sls_a : sls_b, factor_pattern));
    write_item(picture, x + 55, line_y, color_blue, "ULS:");
    write_item(picture, x + 62, line_y, color_blue, situation_a() ? "Design situation a:" : "Design situation b:");
    write_item(picture, x + 80, line_y, color_black, Format_number(situation_a() ? uls_a : uls_b, factor_pattern));
}

void Draw_case_factor_caption(Picture& picture, float x, float y, float sls, float uls_610a, float uls_610b)
{
    // The lambda captures by reference; draw_caption calls it before returning, so the factors are
    // still live when they are read.
    draw_caption(picture, x, y, [&](float line_y, const Case_names& names) {
        Write_case_factors(picture, x, line_y, sls, uls_610a, uls_610b, names.nor, names.eng);
    });
}

void Draw_case_factor_caption_user(Picture& picture, float x, float y, float sls_a, float sls_b, float uls_a,
                                   float uls_b)
{
    draw_caption(picture, x, y, [&](float line_y, const Case_names& names) {
        Write_case_factors_user(picture, x, line_y, sls_a, sls_b, uls_a, uls_b, names.nor, names.eng);
    });
}
