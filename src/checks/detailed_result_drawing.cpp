// Drawing the detailed results. Rows step down by fixed amounts from the top (0.4): the span at 1.0, the
// section heading 1.9 below the top, each label 1.2 above its line, 1.1 between the section blocks, 1.4
// before a flange label or a heading. Columns: the lines at the left margin (2), the utilisation at
// margin + detres_uf_column (34), the clause two further right (36); the table from x 66 to about 90.
#include "checks/detailed_result_drawing.h"

#include <string>
#include <vector>

#include "checks/detailed_result_text.h"
#include "checks/ltb_check.h"
#include "checks/not_verifiable_reason.h"
#include "checks/solved_buckling_notes.h"
#include "model/model.h"
#include "platform/number_format.h"
#include "platform/wrapped_lines.h"

namespace {

constexpr double twips_per_character_x = 120;
constexpr double twips_per_character_y = 240;
// The layout's columns were set for a proportional face whose blanks are narrow. The windows' sans serif
// is drawn in Liberation Sans, whose blanks are wider, at whole pixels: at 9 points (12 pixels) the column
// head "UF=My/Mdy(Mvdy)" at x 71 runs into "UF=Vz/Vdz" at 83. At 7.5 points, exactly 10 pixels at 96 dots
// per inch, every text keeps to its column; the widest, a flange line with its segment, ends at 64 (64.5
// where its criterion reads ">= 1.0"), its glyphs drawn apart on whole pixels.
constexpr double font_points = 7.5;
constexpr const char* font_name = "MS Sans Serif";  // the windows' own face

// The table's rules start at x 66; text on the left keeps two units clear of them.
constexpr double left_text_end = 64;

bool Is_span(int s)
{
    return s >= 1 && s <= max_spans;
}

// A picture box placed without a scale of its own is in twips: it takes character units from its size.
void Prepare_picture(Picture& picture)
{
    if (picture.scale_mode() == Scale_mode::twips)
        picture.set_scale(0, 0, static_cast<float>(picture.scale_width() / twips_per_character_x),
                          static_cast<float>(picture.scale_height() / twips_per_character_y));
    picture.set_font_name(font_name);
    picture.set_font_size(font_points);
    picture.set_fore_color(color_black);
}

// A fixed text of the two languages; under any other language nothing is drawn.
void Print_fixed(Picture& picture, double x, double y, const char* english, const char* norwegian)
{
    if (language_code == "Eng")
        picture.text(x, y, english);
    else if (language_code == "Nor")
        picture.text(x, y, norwegian);
}

// A result line at detres_line_y: formula and figures, the utilisation bold in its colour, then the clause,
// followed by the position when `with_position`.
void Print_result_line(Picture& picture, const Result_line_record& line, bool with_position)
{
    const double x = detres_left_margin;
    const double y = detres_line_y;
    picture.set_font_bold(false);
    picture.text(x, y, line.heading + line.values);
    picture.set_font_bold(true);
    picture.set_fore_color(line.colour);
    picture.text(x + detres_uf_column, y, line.utilisation);
    picture.set_font_bold(false);
    picture.set_fore_color(color_black);
    picture.text(x + detres_uf_column + 2, y,
                 with_position ? line.clause + line.position_label + line.position : line.clause);
}

struct Section_block {
    const Result_line_record* line;
    const char* english;
    const char* norwegian;
};

// The part of the top or the bottom flange.
void Print_flange(Picture& picture, int s, bool bottom)
{
    if (Flange_held_unchecked(s, bottom)) {
        detres_line_y += 1.2f;
        picture.set_font_bold(false);
        if (bottom)
            Print_fixed(picture, detres_left_margin, detres_line_y,
                        " No lateral buckling of bottom flange, flange continuously supported",
                        " Ingen vipping av bunn flens, flens er kontinuerlig staget");
        else
            Print_fixed(picture, detres_left_margin, detres_line_y,
                        " No lateral buckling of top flange, flange continuously supported",
                        " Ingen vipping av top flens, flens er kontinuerlig staget");
        return;
    }
    detres_line_y += 1.4f;
    picture.set_font_bold(true);
    if (bottom)
        Print_fixed(picture, detres_left_margin, detres_line_y, "Bottom flange: ", "Bunn flens: ");
    else
        Print_fixed(picture, detres_left_margin, detres_line_y, "Top flange: ", "Top flens: ");
    detres_line_y += 1.2f;
    Print_result_line(picture, bottom ? detres_ltb_bot_line : detres_ltb_top_line,
                      Flange_checked_in_segments(s, bottom));
}

// A note below the line before it, broken at blanks into lines that end left of the table (a note can be
// about twice as wide as the room there), one text line apart.
void Print_note(Picture& picture, const std::string& note)
{
    picture.set_font_bold(false);
    detres_line_y += 1.2f;
    const std::vector<std::string> lines = Wrapped_lines(picture, note, left_text_end - detres_left_margin);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            detres_line_y += 1.0f;
        picture.text(detres_left_margin, detres_line_y, lines[i]);
    }
}

// A statement under the flange lines (a built-in cantilever's root, the span's solution); none under a
// language without it.
void Print_statement(Picture& picture, const std::string& note)
{
    if (!note.empty())
        Print_note(picture, note);
}

// Why no check of the span could be made, in dark red under the heading of the section control: every line
// below then reads "not verifiable", and this one says why.
void Print_not_verifiable_reason(Picture& picture, int s)
{
    const std::string reason = Not_verifiable_reason();
    if (!span_not_verifiable[s] || reason.empty())
        return;
    picture.set_fore_color(color_dark_red);
    Print_note(picture, reason);
    picture.set_fore_color(color_black);
    detres_line_y += 0.2f;
}

// One row of the table at y: position, bending and shear utilisation of point p. The utilisations of a span
// that could not be verified are no figures: they read "n/v" in dark red, as its labels in the main window.
void Print_table_row(Picture& picture, int s, int p, double y)
{
    picture.text(67, y, Format_number(calc_point_x[s][p], "0.000"));
    if (span_not_verifiable[s]) {
        picture.set_fore_color(color_dark_red);
        picture.text(67 + 9, y, "n/v");
        picture.text(67 + 18, y, "n/v");
        picture.set_fore_color(color_black);
        return;
    }
    picture.text(67 + 9, y, Format_number(uf_m_along[s][p], "0.00"));
    picture.text(67 + 18, y, Format_number(uf_v_along[s][p], "0.00"));
}

}

void Show_detailed_result(Picture& picture, int span_index)
{
    const int s = span_index + 1;
    if (!Is_span(s))
        return;
    const bool buckling_checked = !ltb_check_off && !section_closed;
    Build_section_result_text(s);
    if (buckling_checked)
        Build_ltb_result_text(s);

    Prepare_picture(picture);
    detres_left_margin = 2;
    detres_top = 0.4f;
    const double x = detres_left_margin;
    picture.set_font_bold(true);
    picture.set_font_underline(false);
    Print_fixed(picture, x, detres_top + 0.6, "Span no.   ", "Felt nr.   ");
    picture.text(10, detres_top + 0.6, Format_printed_number(static_cast<float>(s)));

    detres_line_y = detres_top + 1.9f;
    picture.set_font_underline(true);
    Print_fixed(picture, x, detres_line_y, "Section Control: ", "Tverrsnitts kontroll: ");
    picture.set_font_underline(false);
    Print_not_verifiable_reason(picture, s);
    detres_line_y += 1.2f;
    Print_section_result_text(picture);

    detres_line_y += 1.4f;
    picture.set_font_bold(true);
    picture.set_font_underline(true);
    Print_fixed(picture, x, detres_line_y, "Lateral buckling: ", "Vipping: ");
    picture.set_font_underline(false);
    if (buckling_checked) {
        Print_ltb_result_text(picture, s);
    } else {
        detres_line_y += 1.2f;
        picture.set_font_bold(false);
        Print_fixed(picture, x, detres_line_y, " No lateral buckling: ", "Ingen vipping: ");
    }
}

void Print_section_result_text(Picture& picture)
{
    const Section_block blocks[] = {
        {&detres_mpos_line, "Max. positive moment: ", "Maks. positivt moment: "},
        {&detres_mneg_line, "Max. negative moment: ", "Maks. negativt moment: "},
        {&detres_shear_line, "Max. shear force: ", "Maks. skjærkraft: "},
    };
    bool first = true;
    for (const Section_block& block : blocks) {
        if (!first)
            detres_line_y += 1.1f;
        first = false;
        picture.set_font_bold(true);
        Print_fixed(picture, detres_left_margin, detres_line_y, block.english, block.norwegian);
        detres_line_y += 1.2f;
        Print_result_line(picture, *block.line, true);
    }
}

void Print_ltb_result_text(Picture& picture, int s)
{
    if (!Is_span(s))
        return;
    Print_flange(picture, s, false);
    Print_flange(picture, s, true);
    if (Cantilever_root_note_due(s))
        Print_statement(picture, Cantilever_root_note());
    else if (Span_solution_note_due(s))
        Print_statement(picture, Span_solution_note());
    if (Held_flange_note_due(s))
        Print_statement(picture, Held_flange_note());
    if (Couple_note_due(s))
        Print_statement(picture, Couple_note());
}

void Show_usage_factor_table(Picture& picture, int s)
{
    if (!Is_span(s))
        return;
    Prepare_picture(picture);
    picture.set_font_bold(true);
    picture.set_font_underline(false);
    Print_fixed(picture, 67, 0.5, "Usage factors along the beam", "Utnyttelses faktorer langs bjelken");
    const char* const rule_48 = "------------------------------------------------";
    const char* const rule_49 = "-------------------------------------------------";
    Print_fixed(picture, 66, 1.0, rule_48, rule_48);
    picture.set_font_bold(false);
    Print_fixed(picture, 68.2, 1.6, "xl", "xl");
    Print_fixed(picture, 71, 1.6, "UF=My/Mdy(Mvdy)", "UF=My/Mdy(Mvdy)");
    Print_fixed(picture, 83, 1.6, "UF=Vz/Vdz", "UF=Vz/Vdz");
    picture.set_font_bold(true);
    Print_fixed(picture, 66, 2.1, rule_49, rule_49);
    picture.set_font_bold(false);

    // Span start, every second interior point of the first fifty divisions two thirds of a unit apart, then
    // the span end one text line below them.
    Print_table_row(picture, s, 1, 2.6);
    for (int p = 3; p <= 51; p += 2)
        Print_table_row(picture, s, p, p / 3.0 + 2.3);
    Print_table_row(picture, s, 2, picture.current_y());
}
