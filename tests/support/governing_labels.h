// What a drawing shows of the labels that must be read right: the governing values of the envelopes (found in
// the analysis's tables, formatted as the diagrams format them) and the values of a crowded row, which must
// read left to right in the order of their loads or be listed as left out. Shared by the tests of the screen's
// recorded pictures and of the printed pages read back.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "model/analysis_results.h"
#include "model/beam.h"
#include "model/calc_points.h"
#include "platform/number_format.h"
#include "support/left_out_list_lines.h"

// The labels of a drawing: each text with its left edge (in any unit that grows to the right), and the
// lines of its list of labels left out, each ended by a line break.
struct Shown_labels {
    std::multimap<std::string, double> texts;
    std::string list;
};

// The values a drawing shows as texts of their own read left to right in the order given; each of the others
// is an item of the list ("span 1: 13.0"), or one of those its end counts ("+2 point loads not shown").
inline void Expect_in_order_or_listed(const Shown_labels& shown, const std::vector<std::string>& values)
{
    const size_t counted = Counted_not_shown(shown.list);
    size_t missing = 0;
    double last_x = -HUGE_VAL;
    for (const std::string& v : values) {
        const auto [first, end] = shown.texts.equal_range(v);
        if (first != end) {
            EXPECT_EQ(std::distance(first, end), 1) << v;
            EXPECT_GT(first->second, last_x) << v << " stands left of the value before it";
            last_x = first->second;
        } else if (shown.list.find(": " + v + ";") == std::string::npos &&
                   shown.list.find(": " + v + "\n") == std::string::npos) {
            ++missing;
        }
    }
    EXPECT_LE(missing, counted) << "values neither shown nor listed";
}

inline void Expect_shown(const Shown_labels& shown, const std::vector<std::string>& values)
{
    for (const std::string& v : values)
        EXPECT_GE(shown.texts.count(v), 1u) << v << " is not shown";
}

// The value of a table the diagrams label, the largest (`largest`) or smallest over every point of every
// span, with its span.
struct Table_extreme {
    float value = 0;
    int span = 0;
};
inline Table_extreme Extreme_of(const Point_table& table, bool largest)
{
    Table_extreme e;
    for (int s = 1; s <= span_count; ++s)
        for (int k = 1; k <= n_calc_points[s]; ++k)
            if (e.span == 0 || (largest ? table[s][k] > e.value : table[s][k] < e.value))
                e = {table[s][k], s};
    return e;
}

// A value every span's labels show: of a span the largest value above 0 of the maximum table or the smallest
// below 0 of the minimum table, as the diagrams print it.
struct Span_extreme {
    int span;
    std::string text;
};
// Those of every span whose size passes `threshold` and that read as no 0.
inline std::vector<Span_extreme> Span_extremes(const Point_table& maximum, const Point_table& minimum, float threshold)
{
    std::vector<Span_extreme> found;
    for (int s = 1; s <= span_count; ++s) {
        float largest = 0, smallest = 0;
        for (int k = 1; k <= n_calc_points[s]; ++k) {
            largest = std::max(largest, maximum[s][k]);
            smallest = std::min(smallest, minimum[s][k]);
        }
        for (const float v : {largest, smallest}) {
            const std::string text = Format_number(v, "##0.0");
            if (std::fabs(v) > threshold && text.find_first_of("123456789") != std::string::npos)
                found.push_back({s, text});
        }
    }
    return found;
}

// The ratio L / |w| of a deflection of w mm on a span of L m, rounded to a whole number.
inline std::string Ratio_text(float w, int span)
{
    return std::to_string(std::lround(1000 * span_length[span] / std::fabs(w)));
}

struct Governing_texts {
    std::vector<std::string> moment_and_shear, deflection;
};

// The governing values of the envelopes as the diagrams print them: the largest sagging and hogging moment,
// the largest shear of each sign, the largest downward deflection with its ratio, and a free end's
// deflection with its ratio.
inline Governing_texts Governing_texts_of_envelopes()
{
    const auto one_decimal = [](float v) { return Format_number(v, "##0.0"); };
    Governing_texts g;
    g.moment_and_shear = {one_decimal(Extreme_of(env_moment_max, true).value),
                          one_decimal(Extreme_of(env_moment_min, false).value),
                          one_decimal(Extreme_of(env_shear_max, true).value),
                          one_decimal(Extreme_of(env_shear_min, false).value)};
    const Table_extreme w = Extreme_of(env_deflection_min, false);
    g.deflection = {one_decimal(w.value), Ratio_text(w.value, w.span)};
    if (end_support_code == "F") {
        const float tip = env_deflection_min[span_count][2];  // point 2: the span's end
        g.deflection.push_back(one_decimal(tip));
        g.deflection.push_back(Ratio_text(tip, span_count));
    }
    return g;
}
