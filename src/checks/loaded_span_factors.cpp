// C-factor driver of a loaded span. The extreme of a diagram lies in an end zone when it is closer than
// 0.05 L to a span end; the tabulated factors then do not hold, the label gets "_o" and no load-shape test
// runs. A diagram whose load shape is not tested takes the uniform-load factors: the lower C1 of every
// formula set, so the lower Mcr.
#include "checks/loaded_span_factors.h"

#include <initializer_list>
#include <string>

#include "checks/load_shape.h"
#include "checks/moment_diagram.h"
#include "checks/moment_factors_loaded.h"
#include "model/model.h"
#include "platform/windows.h"

namespace {

constexpr Bgr_color verdict_red = 255;
constexpr Bgr_color verdict_green = 0xC000;
constexpr float end_zone_share = 0.05f;
// Factors returned for a diagram that no label rule fits.
constexpr float unlabelled_factor = 0.5f;

const char* const valid = "False";
const char* const not_valid = "True ";

bool One_of(const std::string& label, std::initializer_list<const char*> labels)
{
    for (const char* l : labels)
        if (label == l)
            return true;
    return false;
}

bool Ends_with(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The label of a span marked as cantilever, by the sign of the moment at its supported end.
void Classify_cantilever(int span)
{
    diag_m_start = readback_moment[span][1];
    diag_m_end = readback_moment[span][2];
    diag_m_end_mean = (diag_m_end + diag_m_start) / 2;
    const float m = span == span_count ? diag_m_start : diag_m_end;
    ltb_diagram_label = m >= 0 ? "1.6" : "2.6";
    ltb_diagram_invalid[span] = Has_moment_jump(span) ? not_valid : valid;
}

enum class Extreme_search { none, min_interior, min_all, max_all };

Extreme_search Search_for(const std::string& label)
{
    if (One_of(label, {"1.1", "1.2", "1.4", "1.5", "1.7", "1.8", "1.10", "1.11"}))
        return Extreme_search::min_interior;
    if (One_of(label, {"1.3", "2.3"}))
        return Extreme_search::min_all;
    if (One_of(label, {"2.1", "2.2", "2.4", "2.5", "2.7", "2.8", "2.10"}))
        return Extreme_search::max_all;
    return Extreme_search::none;
}

// The extreme, its end zone and the load shape of a classified diagram.
void Extreme_and_load_shape(int span, bool falls_from_start)
{
    const Extreme_search search = Search_for(ltb_diagram_label);
    // Without an interior moment below 0 the extreme is taken at the span start (an end zone).
    diag_extreme_point = 1;
    switch (search) {
    case Extreme_search::none:
        return;
    case Extreme_search::min_interior:
        Min_moment_interior(span, diag_extreme_point, diag_extreme_moment);
        break;
    case Extreme_search::min_all:
        Min_moment_all(span, diag_extreme_point, diag_extreme_moment);
        break;
    case Extreme_search::max_all:
        Max_moment_all(span, diag_extreme_point, diag_extreme_moment);
        break;
    }
    diag_extreme_x = calc_point_x[span][diag_extreme_point] * 1000;
    const float length = span_length[span] * 1000;
    if (diag_extreme_x < end_zone_share * length || diag_extreme_x > (1 - end_zone_share) * length) {
        ltb_diagram_label += "_o";
        return;
    }
    Mid_point_moments(span);
    diag_m_start = readback_moment[span][1];
    diag_m_end = readback_moment[span][2];
    float test_length = calc_point_x[span][2] * 1000;
    if (falls_from_start)
        Load_shape_1x(test_length, ltb_diagram_label);
    else
        Load_shape_2x(test_length, ltb_diagram_label);
}

// Whether the tabulated factors hold for the label. End-zone forms of every shape count as not valid.
void Set_validity(int span)
{
    const std::string& label = ltb_diagram_label;
    if (One_of(label, {"1.1", "1.2", "1.3", "1.4", "1.5", "2.1", "2.2", "2.3", "2.4", "2.5"}))
        ltb_diagram_invalid[span] = valid;
    else if (One_of(label, {"1.7", "1.8", "1.10", "1.11", "2.7", "2.8", "2.10", "2.11"}))
        ltb_diagram_invalid[span] = not_valid;
    else if (label == "2.20") {
        ltb_diagram_invalid[span] = not_valid;
        diag_load_uniform = true;
    } else if (Ends_with(label, "_m") || Ends_with(label, "_o"))
        ltb_diagram_invalid[span] = not_valid;
    else if (label.empty())
        ltb_diagram_invalid[span] = "";
}

void Show_verdict(int span, bool is_valid)
{
    Form& form = Main_form();
    const std::string label = Control_name("Lbl_ok", span - 1);
    if (is_valid) {
        form.set_fore_color(label, verdict_green);
        form.set_text(label, ltb_diagram_label);
        return;
    }
    form.set_fore_color(label, verdict_red);
    if (language_code == "Eng")
        form.set_text(label, "No");
    else if (language_code == "Nor")
        form.set_text(label, "Nei");
}

}

void C_factors_loaded_span(int span, int /*combination*/, float k, float& c1, float& c2, float& c3)
{
    ltb_diagram_label = "";
    ltb_diagram_invalid[span] = valid;
    diag_load_uniform = true;

    if (span_cantilever_mark[span] == "cantilever") {
        Classify_cantilever(span);
    } else {
        const bool falls_from_start = readback_moment[span][1] > readback_moment[span][3];
        if (falls_from_start)
            Classify_diagram_1x(span, ltb_diagram_label);
        else
            Classify_diagram_2x(span, ltb_diagram_label);
        Extreme_and_load_shape(span, falls_from_start);
        Set_validity(span);
    }

    const std::string& verdict = ltb_diagram_invalid[span];
    if (verdict.empty()) {
        Show_verdict(span, false);
        c1 = c2 = c3 = unlabelled_factor;
        return;
    }
    Show_verdict(span, verdict != not_valid);
    C_factors_by_supports(span, k, c1, c2, c3);
}

void Show_solved_verdict(int span)
{
    ltb_diagram_invalid[span] = valid;
    Show_verdict(span, true);
}
