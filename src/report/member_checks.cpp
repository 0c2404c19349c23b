// Chapter 7.0 on the printed page. Every figure comes from the check results at the governing combination c
// of its check: moments kNm (printed as |MEd|), shear kN (as stored), positions m from the span's left
// support. The utilisation printed is the span's maximum for the section lines and the combination's own
// |value| for the flange lines; a failing one (1.0 and up, as the main window colours it) turns the "<" of
// its criterion into ">=", so that a failing member never reads as passing.
#include "report/member_checks.h"

#include <cmath>
#include <initializer_list>

#include "checks/ltb_check.h"
#include "model/model.h"
#include "model/section_types.h"
#include "platform/invariant.h"
#include "platform/number_format.h"
#include "checks/solved_buckling_notes.h"
#include "checks/check_criterion.h"
#include "checks/not_verifiable_reason.h"

namespace {

// The fixed texts carry their blanks: they set the columns the way the lines have always been read.
constexpr const char* moment_label = "IR  =  My,Ed / My,Rd";
constexpr const char* moment_reduced_label = "IR  =  My,Ed / MV,y,Rd";
constexpr const char* shear_label = "IR  =  Vz,Ed / Vz,Rd";
constexpr const char* moment_note = "      <  1.0  ( Ch.6.2.5)    ";
constexpr const char* moment_reduced_note = "      <  1.0  ( Ch.6.2.8)    ";
constexpr const char* shear_note = "      <  1.0  ( Ch. 6.2.6) ";
constexpr const char* shear_note_hat_box = "  <  1.0  ( Ch. 6.2.6)   ";
constexpr const char* moment_position_prefix = " at   xl   =   ";
constexpr const char* shear_position_prefix = "   at   xl   =   ";

constexpr const char* ratio_label = "   IR     =   My,Ed/ Md,Rd    = ";
constexpr const char* segment_prefix = " at   segment    ";

// The flange lines: without restraint points the values are spaced " / " and no segment follows; with them
// "/" and the governing segment. The two top-flange labels differ by one blank.
struct Flange_literals {
    const char* label;
    const char* divider;
    const char* note;
};
constexpr Flange_literals top_free{"Top flange       : ", " / ", "       <  1.0   ( Ch 6.3.2.1 )"};
constexpr Flange_literals top_segments{"Top flange      : ", "/", "        < 1.0  (  Ch 6.3.2.1 ) "};
constexpr Flange_literals bottom_free{"Bottom flange : ", " / ", "       <  1.0   ( Ch 6.3.2.1 )"};
constexpr Flange_literals bottom_segments{"Bottom flange : ", "/", "       < 1.0  (  Ch 6.3.2.1 ) "};

// Offsets from the block's x. The hat-shaped boxes' section lines keep the right-hand columns 15 further
// left; the flange lines never move.
struct Section_columns {
    float equals;
    float utilisation;
    float note;
};
constexpr float label_column = 0;
constexpr float first_equals_column = 35;
constexpr float values_column = 40;
constexpr Section_columns general_columns{80, 85, 95};
constexpr Section_columns hat_box_columns{65, 70, 80};
constexpr Section_columns flange_columns{80, 85, 95};

// The member number stands at this x of the page, whatever the block's x.
constexpr float member_number_x = 40;
constexpr float line_step = 4;

// Rows of a member block below its Y0.
constexpr float member_row = 2;
constexpr float section_heading_row = 6;
constexpr float mpos_heading_row = 10;
constexpr float mpos_row = 14;
constexpr float mneg_heading_row = 18;
constexpr float mneg_row = 22;
constexpr float shear_row = 26;
constexpr float ltb_heading_row = 30;
constexpr float no_ltb_row = 34;
// The note beside the buckling heading starts after the heading of its language.
constexpr float max_abs_note_column = 25;
constexpr float max_abs_note_column_norwegian = 20;

bool Norwegian()
{
    return language_code == "Nor";
}

const char* In_language(const char* english, const char* norwegian)
{
    return Norwegian() ? norwegian : english;
}

bool Is_member(int member)
{
    return member >= 1 && member <= max_spans;
}

bool Is_combination(int c)
{
    return c >= 1 && c <= max_combinations;
}

bool All_finite(std::initializer_list<float> figures)
{
    for (float f : figures)
        if (!std::isfinite(f))
            return false;
    return true;
}

// One section check at its governing combination.
struct Section_figures {
    float value = 0;       // printed as it comes
    float resistance = 0;  // 0: no point of the line's kind in that combination
    float uf = 0;
    float point = 0;  // the governing calculation point, a whole number stored as a real one
    bool reduced = false;
};

struct Section_literals {
    const char* label;
    const char* reduced_label;
    const char* note;
    const char* reduced_note;
    const char* prefix;
};

// The x of the governing point, or empty when there is none: a line without a point of its kind (resistance
// 0) keeps the number and flag of another span or point 1, which belong to no moment of this one.
std::string Position_of(int s, const Section_figures& f)
{
    if (!(f.resistance > 0) || !std::isfinite(f.point))
        return "";
    const long p = std::lround(f.point);
    const int last_point = n_calc_points[s] < max_calc_points ? n_calc_points[s] : max_calc_points;
    if (p < 1 || p > last_point)
        return "";
    return Format_number(calc_point_x[s][p], "0.00");
}

Check_line_texts Section_line(int s, const Section_literals& literals, const Section_figures& f)
{
    Check_line_texts line;
    const bool reduced = f.reduced && f.resistance > 0;
    line.label = reduced ? literals.reduced_label : literals.label;
    if (span_not_verifiable[s] || !All_finite({f.value, f.resistance, f.uf})) {
        line.utilisation = Not_verifiable_words();
        line.not_verifiable = true;
        return line;
    }
    line.values = Format_number(f.value, "0.0") + " / " + Format_number(f.resistance, "0.0");
    line.utilisation = Format_number(f.uf, "0.00");
    line.note = Criterion_text(reduced ? literals.reduced_note : literals.note, f.uf);
    line.fails = Check_fails(f.uf);
    line.position = Position_of(s, f);
    if (!line.position.empty())
        line.position_prefix = literals.prefix;
    return line;
}

Section_figures Moment_figures(int s, int c, const Span_comb_table& med, const Span_comb_table& mrd,
                               const Span_comb_flags& reduced, const Span_comb_table& point, float uf_max)
{
    if (!Is_combination(c))
        return {0, 0, uf_max, 0, false};
    return {std::fabs(med[s][c]), mrd[s][c], uf_max, point[s][c], reduced[s][c]};
}

bool Hat_box()
{
    return Is_hat_shaped_box(section_type);
}

const Section_columns& Section_columns_in_use()
{
    return Hat_box() ? hat_box_columns : general_columns;
}

// The right-hand part of a line: "=", the utilisation in bold and the criterion; a line that cannot be
// verified has only the words in the utilisation column.
void Print_utilisation_and_note(Printer_page& page, float x, float y, const Section_columns& columns,
                                const std::string& utilisation, const std::string& note, bool not_verifiable,
                                bool fails)
{
    if (!not_verifiable)
        page.text(x + columns.equals, y, "=");
    page.set_font_bold(true);
    const Bgr_color text_color = page.fore_color();
    if (fails || not_verifiable)
        page.set_fore_color(color_dark_red);
    page.text(x + columns.utilisation, y, utilisation);
    page.set_fore_color(text_color);
    page.set_font_bold(false);
    if (!not_verifiable)
        page.text(x + columns.note, y, note);
}

void Print_check_line(Printer_page& page, float x, float y, const Check_line_texts& line)
{
    page.set_font_bold(false);
    page.text(x + label_column, y, line.label);
    if (!line.not_verifiable) {
        page.text(x + first_equals_column, y, "=");
        page.text(x + values_column, y, line.values);
    }
    Print_utilisation_and_note(page, x, y, Section_columns_in_use(), line.utilisation,
                               line.note + line.position_prefix + line.position, line.not_verifiable, line.fails);
}

bool Ltb_lines_printed()
{
    return !ltb_check_off && !section_closed;
}

bool Flange_restrained(int s, bool bottom)
{
    return Flange_held_unchecked(s, bottom);
}

Ltb_line_texts Flange_line(int s, bool bottom)
{
    Ltb_line_texts line;
    if (Flange_restrained(s, bottom))
        return line;
    const bool segments = Flange_checked_in_segments(s, bottom);
    const Flange_literals& literals =
        bottom ? (segments ? bottom_segments : bottom_free) : (segments ? top_segments : top_free);
    line.flange_label = literals.label;
    line.ratio_label = ratio_label;

    const int c = (bottom ? uf_ltb_max_bot_comb : uf_ltb_max_top_comb)[s];
    float med = 0, mb_rd = 0, uf = 0, segment = 0;
    if (Is_combination(c)) {
        med = std::fabs((bottom ? ltb_med_bot : ltb_med_top)[s][c]);
        mb_rd = (bottom ? ltb_mbrd_bot : ltb_mbrd_top)[s][c];
        uf = std::fabs((bottom ? uf_ltb_bot : uf_ltb_top)[s][c]);
        segment = (bottom ? ltb_seg_bot : ltb_seg_top)[s][c];
    }
    const bool flange_not_verifiable = (bottom ? ltb_bot_not_verifiable : ltb_top_not_verifiable)[s];
    if (span_not_verifiable[s] || flange_not_verifiable || !All_finite({med, mb_rd, uf, segment})) {
        line.utilisation = Not_verifiable_words();
        line.not_verifiable = true;
        return line;
    }
    line.values = Format_number(med, "0.0") + literals.divider + Format_number(mb_rd, "0.0");
    line.utilisation = Format_number(uf, "0.00");
    line.note = Criterion_text(literals.note, uf);
    line.fails = Check_fails(uf);
    if (const int governing = Governing_segment(s, bottom, c); governing > 0) {
        line.segment_prefix = segment_prefix;
        line.segment = Format_number(static_cast<double>(governing), "0");
    }
    return line;
}

void Print_flange_line(Printer_page& page, float x, float y, const Ltb_line_texts& line)
{
    page.text(x + label_column, y, line.flange_label + line.ratio_label + line.values);
    Print_utilisation_and_note(page, x, y, flange_columns, line.utilisation,
                               line.note + line.segment_prefix + line.segment, line.not_verifiable, line.fails);
}

// The root of a built-in cantilever is stated under the flange lines wherever a flange that is printed with
// figures rests on it. The solution of a span between its supports is stated once, under the table of
// buckling factors: a line under every member would run the third member off page 2.
std::string Solution_note(int s, const Member_ltb_lines& lines)
{
    const bool due = (!lines.top.not_verifiable && Flange_on_built_in_root(s, false)) ||
                     (!lines.bottom.not_verifiable && Flange_on_built_in_root(s, true));
    return due ? Cantilever_root_note() : std::string();
}

void Print_member_heading(Printer_page& page, float x, float y0, int member)
{
    page.set_font_bold(true);
    page.text(x, y0 - member_row, In_language("Member no. ", "Bjelke nr. "));
    page.text(member_number_x, y0 - member_row, Format_printed_number(static_cast<float>(member)));
    page.set_font_underline(true);
    page.text(x, y0 - section_heading_row, In_language("Section Control: ", "Tverrsnitts kontroll: "));
    page.set_font_underline(false);
    page.set_font_bold(false);
    // Every line of a member that could not be verified says so; the heading's row says why.
    const std::string reason = span_not_verifiable[member] ? Not_verifiable_reason() : std::string();
    if (!reason.empty())
        page.text(x + values_column, y0 - section_heading_row, reason);
}

void Print_ltb_heading(Printer_page& page, float x, float y0)
{
    page.set_font_bold(true);
    page.set_font_underline(true);
    page.text(x, y0 - ltb_heading_row, In_language("Lateral buckling ", "Vipping "));
    page.set_font_underline(false);
    page.set_font_bold(false);
    if (ltb_max_abs_moment)
        page.text(x + (Norwegian() ? max_abs_note_column_norwegian : max_abs_note_column), y0 - ltb_heading_row,
                  In_language("(Based upon max. abs. moment for unrestrained flanges) ",
                              "(Basert på maks. abs. moment for ustagede flenser)"));
}

void Print_member_block(Printer_page& page, float x, float y0, int16_t member)
{
    const Member_section_lines lines = Prepare_section_lines(member);
    Print_member_heading(page, x, y0, member);
    page.text(x, y0 - mpos_heading_row, In_language("Max. posetive moment: ", "Maks. posetivt moment: "));
    Print_mpos_line(page, x, y0 - mpos_row, lines);
    page.text(x, y0 - mneg_heading_row, In_language("Max. negative moment: ", "Maks. negativt moment: "));
    Print_mneg_line(page, x, y0 - mneg_row, lines);
    Print_shear_line(page, x, y0 - shear_row, lines);
    Print_ltb_heading(page, x, y0);
    if (!Ltb_lines_printed()) {
        page.text(x, y0 - no_ltb_row, In_language(" No lateral buckling ", " Ingen vipping "));
        return;
    }
    const Member_ltb_lines ltb = Prepare_ltb_lines(member);
    float y = y0 - ltb_heading_row;
    Print_ltb_lines(member, page, x, y, ltb);
    const std::string note = Solution_note(member, ltb);
    if (!note.empty())
        page.text(x, y - line_step, note);
}

}

Member_section_lines Prepare_section_lines(int16_t member)
{
    Zolm_check(Is_member(member), "the section lines of a member of the beam");
    const int s = member;
    Member_section_lines lines;
    constexpr Section_literals moment{moment_label, moment_reduced_label, moment_note, moment_reduced_note,
                                      moment_position_prefix};
    lines.mpos = Section_line(s, moment,
                              Moment_figures(s, uf_mpos_max_comb[s], uf_mpos_med, uf_mpos_mrd, uf_mpos_reduced,
                                             uf_mpos_point, uf_mpos_max[s]));
    lines.mneg = Section_line(s, moment,
                              Moment_figures(s, uf_mneg_max_comb[s], uf_mneg_med, uf_mneg_mrd, uf_mneg_reduced,
                                             uf_mneg_point, uf_mneg_max[s]));
    const char* note = Hat_box() ? shear_note_hat_box : shear_note;
    const Section_literals shear{shear_label, shear_label, note, note, shear_position_prefix};
    const int c = uf_v_max_comb[s];
    // The design shear as stored, sign and all.
    Section_figures figures{0, 0, uf_v_max[s], 0, false};
    if (Is_combination(c))
        figures = {uf_v_ved[s][c], uf_v_vrd[s][c], uf_v_max[s], uf_v_point[s][c], false};
    lines.shear = Section_line(s, shear, figures);
    return lines;
}

Member_ltb_lines Prepare_ltb_lines(int16_t member)
{
    Zolm_check(Is_member(member), "the flange lines of a member of the beam");
    return {Flange_line(member, false), Flange_line(member, true)};
}

void Print_mpos_line(Printer_page& page, float x, float y, const Member_section_lines& lines)
{
    Print_check_line(page, x, y, lines.mpos);
}

void Print_mneg_line(Printer_page& page, float x, float y, const Member_section_lines& lines)
{
    Print_check_line(page, x, y, lines.mneg);
}

void Print_shear_line(Printer_page& page, float x, float y, const Member_section_lines& lines)
{
    Print_check_line(page, x, y, lines.shear);
}

void Print_ltb_lines(int16_t member, Printer_page& page, float x, float& y, const Member_ltb_lines& lines)
{
    Zolm_check(Is_member(member), "the flange lines of a member of the beam");
    for (const bool bottom : {false, true}) {
        y -= line_step;
        page.set_font_bold(false);
        if (Flange_restrained(member, bottom))
            page.text(x, y,
                      bottom ? In_language(" No lateral buckling of bottom flange, flange continuously supported",
                                           " Ingen vipping av bunn flens, flens er kontinuerlig staget")
                             : In_language(" No lateral buckling of top flange, flange continuously supported",
                                           " Ingen vipping av top flens, flens er kontinuerlig staget"));
        else
            Print_flange_line(page, x, y, bottom ? lines.bottom : lines.top);
    }
}

void Print_member_checks(Printer_page& page, float x, float y, int16_t first_member, int16_t last_member)
{
    const int last = last_member;
    float y0 = y;
    for (int member = first_member; member <= last; ++member) {
        if (!Is_member(member))
            continue;
        Print_member_block(page, x, y0, static_cast<int16_t>(member));
        y0 = static_cast<float>(page.current_y());
    }
    page.set_font_bold(false);
    page.set_font_underline(false);
}
