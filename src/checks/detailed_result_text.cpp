// Result lines of the detailed results. Each line reads the check results at the governing combination c
// of its span: the section lines |MEd| (|VEd| as stored) / resistance at the governing point, the flange
// lines |MEd| / Mb,Rd of the governing segment or of the whole span. Moments kNm, forces kN, x in m.
// The utilisation shown is the span's maximum for the section lines and the combination's own value for
// the flange lines; its colour follows the unrounded value.
#include "checks/detailed_result_text.h"

#include <cmath>

#include "checks/check_criterion.h"
#include "checks/ltb_check.h"
#include "checks/not_verifiable_reason.h"
#include "model/model.h"
#include "platform/colors.h"
#include "platform/number_format.h"

namespace {

// The fixed texts of one kind of line; the blanks belong to them, they set the columns on the picture.
struct Line_literals {
    const char* heading;
    const char* tail;  // after the figures
    const char* clause;
};

constexpr Line_literals moment_literals{"IR  =  My,Ed / My,Rd      =     ", "      =   ",
                                        "        <  1.0  ( Ch. 6.2.5)    "};
constexpr Line_literals moment_reduced_literals{"IR  =  My / MV,y,Rd    =     ", "      =   ",
                                                "        <  1.0  ( Ch. 6.2.8 )    "};
constexpr Line_literals shear_literals{"IR  =  Vz,Ed / Vz,Rd       =      ", "     =   ",
                                       "        <  1.0  ( Ch. 6.2.6 )   "};

// The flanges differ only in the tail: seven blanks before the equals sign for the top, six for the bottom.
struct Flange_literals {
    Line_literals free;        // no restraint points
    Line_literals restraints;  // restraint points: the segment follows the clause
};
constexpr const char* flange_free_heading = "IR  = My,Ed / Mb,Rd     =      ";
constexpr const char* flange_free_clause = "        <  1.0  ( Ch 6.3.2.1 / 6.3.2.3 )";
constexpr const char* flange_restraints_heading = "IR  = My,Ed / Mb,Rd    =      ";
constexpr const char* flange_restraints_clause = "        < 1.0  ( Ch 6.3.2.1 / 6.3.2.3 ) ";
constexpr Flange_literals top_flange_literals{{flange_free_heading, "       =    ", flange_free_clause},
                                              {flange_restraints_heading, "       =    ", flange_restraints_clause}};
constexpr Flange_literals bottom_flange_literals{
    {flange_free_heading, "      =    ", flange_free_clause},
    {flange_restraints_heading, "      =    ", flange_restraints_clause}};

constexpr const char* point_label = "  at   xl   =   ";
// One blank between the words: with the blanks of the section lines' position, a flange line with its
// segment runs three character units over the table beside it, its number on the column of positions
// ("at segment 43.100" for segment 4 beside the row of 3.100 m).
constexpr const char* segment_label = "at segment ";

// What a line shows of one check at its governing combination.
struct Line_figures {
    float value = 0;       // design value
    float resistance = 0;  // 0: no point of the line's kind in that combination
    float uf = 0;          // utilisation shown
    bool reduced = false;  // moment resistance reduced for shear
};

bool Is_span(int s)
{
    return s >= 1 && s <= max_spans;
}

bool Is_combination(int c)
{
    return c >= 1 && c <= max_combinations;
}

// A figure that is not finite belongs to no verification; the line then says so instead of showing it.
bool Figures_finite(const Line_figures& f)
{
    return std::isfinite(f.value) && std::isfinite(f.resistance) && std::isfinite(f.uf);
}

Result_line_record Not_verifiable_line(const char* heading)
{
    Result_line_record line;
    line.heading = heading;
    line.utilisation = Not_verifiable_words();
    line.colour = color_dark_red;
    return line;
}

// Heading, figures, utilisation and colour; the caller sets the position. Without a point of its kind the
// line reads 0 throughout, whatever figures the record kept beside a zero resistance.
Result_line_record Figures_line(const Line_literals& literals, Line_figures f)
{
    if (!(f.resistance > 0))
        f = Line_figures{};
    Result_line_record line;
    line.heading = literals.heading;
    line.values = Format_number(f.value, "0.0") + " / " + Format_number(f.resistance, "0.0") + literals.tail;
    line.utilisation = Format_number(f.uf, "0.00");
    line.clause = Criterion_text(literals.clause, f.uf);
    // The colour and the criterion judge alike: from 1.0 up the check fails.
    line.colour = Check_fails(f.uf) ? color_dark_red : color_green;
    return line;
}

// A section line; `point` is the stored number of the governing calculation point.
Result_line_record Section_line(int s, const Line_literals& plain, const Line_literals& reduced, Line_figures f,
                                float point)
{
    if (span_not_verifiable[s] || !Figures_finite(f))
        return Not_verifiable_line(plain.heading);
    const bool has_point = f.resistance > 0;
    Result_line_record line = Figures_line(has_point && f.reduced ? reduced : plain, f);
    const long p = std::isfinite(point) ? std::lround(point) : 0;
    const int last_point = n_calc_points[s] < max_calc_points ? n_calc_points[s] : max_calc_points;
    if (has_point && p >= 1 && p <= last_point) {
        line.position_label = point_label;
        line.position = Format_number(calc_point_x[s][p], "0.00");
    }
    return line;
}

Line_figures Moment_figures(int s, int c, const Span_comb_table& med, const Span_comb_table& mrd,
                            const Span_comb_flags& reduced, float uf_max)
{
    if (!Is_combination(c))
        return {};
    return {std::fabs(med[s][c]), mrd[s][c], uf_max, reduced[s][c]};
}

float Point_at(int s, int c, const Span_comb_table& points)
{
    return Is_combination(c) ? points[s][c] : 0;
}

// The line of the top or the bottom flange.
void Build_flange_line(int s, bool bottom)
{
    if (Flange_held_unchecked(s, bottom))
        return;
    const bool with_restraints = Flange_checked_in_segments(s, bottom);
    const Flange_literals& flange_literals = bottom ? bottom_flange_literals : top_flange_literals;
    const Line_literals& literals = with_restraints ? flange_literals.restraints : flange_literals.free;
    const int c = (bottom ? uf_ltb_max_bot_comb : uf_ltb_max_top_comb)[s];
    Line_figures f;
    if (Is_combination(c))
        f = {std::fabs((bottom ? ltb_med_bot : ltb_med_top)[s][c]), (bottom ? ltb_mbrd_bot : ltb_mbrd_top)[s][c],
             std::fabs((bottom ? uf_ltb_bot : uf_ltb_top)[s][c]), false};
    Result_line_record& line = bottom ? detres_ltb_bot_line : detres_ltb_top_line;
    const bool flange_not_verifiable = (bottom ? ltb_bot_not_verifiable : ltb_top_not_verifiable)[s];
    if (span_not_verifiable[s] || flange_not_verifiable || !Figures_finite(f)) {
        line = Not_verifiable_line(literals.heading);
        return;
    }
    const std::string label = line.position_label;
    const std::string position = line.position;
    line = Figures_line(literals, f);
    if (!with_restraints) {
        // Never drawn without restraint points: the pieces stay as the last build left them.
        line.position_label = label;
        line.position = position;
        return;
    }
    if (const int seg = Governing_segment(s, bottom, c); seg > 0) {
        line.position_label = segment_label;
        line.position = Format_number(static_cast<double>(seg), "0");
    }
}

}

void Build_section_result_text(int s)
{
    if (!Is_span(s))
        return;
    int c = uf_mpos_max_comb[s];
    detres_mpos_line = Section_line(s, moment_literals, moment_reduced_literals,
                                    Moment_figures(s, c, uf_mpos_med, uf_mpos_mrd, uf_mpos_reduced, uf_mpos_max[s]),
                                    Point_at(s, c, uf_mpos_point));
    c = uf_mneg_max_comb[s];
    detres_mneg_line = Section_line(s, moment_literals, moment_reduced_literals,
                                    Moment_figures(s, c, uf_mneg_med, uf_mneg_mrd, uf_mneg_reduced, uf_mneg_max[s]),
                                    Point_at(s, c, uf_mneg_point));
    detres_uf_column = 32;
    c = uf_v_max_comb[s];
    // The stored design shear is already |VEd|.
    const Line_figures shear = Is_combination(c) ? Line_figures{uf_v_ved[s][c], uf_v_vrd[s][c], uf_v_max[s], false}
                                                 : Line_figures{};
    detres_shear_line = Section_line(s, shear_literals, shear_literals, shear, Point_at(s, c, uf_v_point));
}

void Build_ltb_result_text(int s)
{
    if (!Is_span(s))
        return;
    Build_flange_line(s, false);
    Build_flange_line(s, true);
}
