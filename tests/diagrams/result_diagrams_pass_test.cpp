// The envelope diagrams as the start-up recalculation leaves them on the recorded main window, for the
// example project: G 2.00 and Q1 4.00 kN/m on two spans of 5 m, one combination, annex "Euc" 6.10a; and the
// load and envelope pictures of crowded projects, whose texts stand apart, clear of every line, inside.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/recalculation.h"
#include "app/start_up.h"
#include "model/model.h"
#include "platform/number_input.h"
#include "platform/windows.h"
#include "placed_texts.h"
#include "recorded_items.h"
#include "support/label_clearance.h"
#include "support/legibility_projects.h"
#include "support/moment_zero_project.h"
#include "support/temp_config_folder.h"

namespace {
const Recorded_picture& main_picture(const char* name)
{
    return Recorded_window(main_window_name).recorded_picture(name);
}

class ResultDiagramsAfterAPass : public testing::Test {
protected:
    Temp_config_folder config;
};
}

TEST_F(ResultDiagramsAfterAPass, ExampleProjectShowsTheTwoSpanBeamsClosedFormValues)
{
    Main_form_load();
    EXPECT_EQ(recalculation_pass_count, 1);

    // ULS 6.10a of "Euc": q = 1.35 x 2.00 + 1.05 x 4.00 = 6.9 kN/m on both spans. Two equal spans:
    // hogging over the support q L^2 / 8 = 21.5625 kNm (the moment's scale), end reactions 3 q L / 8 =
    // 12.9375 kN, shear beside the interior support 5 q L / 8 = 21.5625 kN (the shear's scale), the moment
    // zero at 3 L / 4 = 3.75 m from the end supports: M = q x (3 L / 4 - x) / 2 is 0.63825 kNm at 3.7 m and
    // -0.6555 kNm at 3.8 m (the line drawn between them crosses the axis at 3.7493 m), a parabola with no
    // point load between, so the marks read 3.750 and 5 - 3.75 = 1.250 m in span 2. Sagging at 1.9 m (the
    // point next to 3 L / 8): 6.9 x 1.9 x 3.1 / 2 - 21.5625 x 1.9 / 5 = 12.1268, drawn 100 / 21.5625 x 12.1268
    // x 0.2 = 11.248 below the axis at 75 and labelled 2 lower. 48 units per span, 9.6 per metre.
    const double sagging_y = 75 - 100 / 21.5625 * 12.12675 * 0.2 - 2;
    // The usual places: {"21.6", 50, 100} the hogging by the start of span 2; the sagging of span 1 at
    // (2 + 9.6 x 1.9, sagging_y); one combination's "over" zero marks from the minimum curve, "x =" at
    // (2 + 9.6 x 3.75 - 4, 83) and "3.750" 3 right of it, and at 50 + 9.6 x 1.25; the sagging of span 2 at
    // 50 + 9.6 x 3.1; shear 12.9375 of 21.5625 9 units from the axis at 29 and the interior support's 15,
    // labelled 5 above or 2 below. On the main window's picture several of them lie on their curves (the
    // moment rises through the zero marks, the hogging label starts on its curve): those move, and
    // every label is shown, clear of every line and inside the picture. The extremes of each diagram and span
    // come first (the hogging 21.6, the sagging -12.1 of both spans, then every shear, each the largest or
    // smallest of its span), then the rest in the order they were written.
    const Recorded_picture& moment = main_picture("Picresult");
    std::vector<std::string> texts;
    for (const Recorded_item& t : Items_of(moment, "text"))
        texts.push_back(t.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"21.6", "-12.1", "-12.1", "12.9", "21.6", "-21.6", "-12.9", "x =",
                                               "3.750", "x =", "1.250"}));
    EXPECT_TRUE(Texts_crossed_by_lines(moment.items).empty());
    const Pixel_point corner = moment.to_pixels(100, 0);
    EXPECT_TRUE(Texts_outside(moment.items, 0, 0, corner.x, corner.y).empty());
    // Those clear of their curves at their usual places keep their places.
    Expect_placed_texts({Texts_reading(moment, "-12.1")[0], Texts_reading(moment, "-21.6")[0],
                         Texts_reading(moment, "-12.9")[0]},
                        {{"-12.1", 2 + 9.6 * 1.9, sagging_y}, {"-21.6", 45, 29 - 15 - 2}, {"-12.9", 93, 29 - 9 - 2}});

    // The largest deflection of each span at 0.4215 L from its end support: the points at 2.1 m of span 1
    // and 2.9 m of span 2, each labelled 3 left of the point, "= L / " 3 right of it.
    const Recorded_picture& deflection = main_picture("Picdisp");
    const std::vector<Recorded_item> ratios = Texts_reading(deflection, "= L / ");
    ASSERT_EQ(ratios.size(), 2u);
    EXPECT_NEAR(ratios[0].coords[0], 2 + 9.6 * 2.1 + 3, 1e-3);
    EXPECT_NEAR(ratios[1].coords[0], 50 + 9.6 * 2.9 + 3, 1e-3);
    EXPECT_EQ(Items_of(deflection, "text").size(), 6u);
}

// On a system whose decimal mark is a comma the zero marks take it, as every other number of the window
// does: "3,750" at 3 L / 4 of span 1 and "1,250" at L / 4 of span 2 (the places of the test above).
TEST_F(ResultDiagramsAfterAPass, ZeroMarksTakeTheSystemsDecimalComma)
{
    struct Comma_system {
        Comma_system() { Set_system_decimal_mark(','); }
        ~Comma_system() { Set_system_decimal_mark('.'); }
    } comma;
    Main_form_load();
    ASSERT_NE(decimal_comma, 0);

    const Recorded_picture& moment = main_picture("Picresult");
    EXPECT_EQ(Texts_reading(moment, "3,750").size(), 1u);
    EXPECT_EQ(Texts_reading(moment, "1,250").size(), 1u);
    EXPECT_TRUE(Texts_reading(moment, "3.750").empty());
    // The utilisation labels beside them take the comma too.
    EXPECT_NE(Recorded_window(main_window_name).text("Lbl_mom_0").find(','), std::string::npos);
}

// Spans of 1.8, 6.0 and 5.0 m, free at the start and built in at the end, whose 6.10a moment line crosses
// zero between calculation points twice in span 2 and twice in span 3 (Enter_three_spans_free_start). Each
// zero mark reads a zero of the moment line worked out independently (Independent_moment_zeros) to within
// 5 mm, placed or listed, and its tick stands there on the axis at 75: 96 units over 12.8 m, 7.5 per metre,
// span 2 from 2 + 7.5 x 1.8 = 15.5, span 3 from 15.5 + 45 = 60.5. The tenth points' ticks nearest a zero
// (4.8 m of span 2, 4.0 m of span 3) stand at least 0.1 unit away.
TEST_F(ResultDiagramsAfterAPass, ZeroMarksStandAtTheZerosOfTheMomentLine)
{
    Main_form_load();
    Enter_three_spans_free_start();
    Recalculate_all();
    ASSERT_TRUE(results_current);
    EXPECT_EQ(recalculation_pass_count, 2);

    const Moment_line_zeros zeros = Independent_moment_zeros();
    const Recorded_picture& moment = main_picture("Picresult");
    std::vector<std::string> texts;
    for (const Recorded_item& t : Items_of(moment, "text"))
        texts.push_back(t.text);
    Expect_marks_at_the_zeros(Zero_mark_positions(texts, '.'), zeros);

    constexpr double per_metre = 7.5;
    constexpr double tick_tolerance = per_metre * 0.005;
    for (const auto& [span_start, span_zeros] : {std::pair{15.5, zeros.span_2}, std::pair{60.5, zeros.span_3}})
        for (const double zero : span_zeros) {
            const double x = span_start + per_metre * zero;
            EXPECT_NE(Find_line(moment, x, 74, x, 76, tick_tolerance), nullptr) << "the tick of the zero at " << zero;
        }
}

namespace {
struct Crowded_project {
    const char* name;
    void (*enter)();
};

void PrintTo(const Crowded_project& p, std::ostream* os)
{
    *os << p.name;
}

class CrowdedPicturesAfterAPass : public testing::TestWithParam<Crowded_project> {
protected:
    Temp_config_folder config;
};

// "= L / " and the ratio 4 units right of its start: one label. The recording's metric gives every character
// half an em, the blanks and "L" and "/" too, so that the name's box reaches past the ratio's start where the
// screen's font leaves a blank between them.
bool ratio_behind_its_name(const std::string& a, const std::string& b)
{
    return a.rfind("= L /", 0) == 0 && b.find_first_not_of("0123456789") == std::string::npos;
}

// The pixel coordinates of a shape: (x, y) pairs, a circle's or arc's centre with its radius around it.
std::vector<std::pair<double, double>> extent_of(const Recorded_item& item)
{
    const std::vector<double>& p = item.pixels;
    if ((item.kind == "circle" || item.kind == "arc") && p.size() == 3)
        return {{p[0] - p[2], p[1] - p[2]}, {p[0] + p[2], p[1] + p[2]}};
    std::vector<std::pair<double, double>> corners;
    for (size_t i = 0; i + 1 < p.size(); i += 2)
        corners.emplace_back(p[i], p[i + 1]);
    return corners;
}
}

// Every text of the three load pictures and the two envelope pictures: none over another (sharing more than
// a pixel across and a third of the lower one's height), none crossed by a line where its figures stand
// (a line as wide as it is drawn), none past the picture's edge; and no shape cut at the edge. The list of
// the labels left out keeps off the span lengths under the G loads, the span lengths off the support symbols,
// the zero marks off their curves and the axis, a moment at the cantilever's tip within the picture.
TEST_P(CrowdedPicturesAfterAPass, EveryTextStandsApartAndInsideItsPicture)
{
    Main_form_load();
    GetParam().enter();
    Recalculate_all();
    ASSERT_TRUE(results_current);
    for (const char* name : {"Picegenlast", "Picnyttelast", "Picnyttelast_2", "Picresult", "Picdisp"}) {
        SCOPED_TRACE(name);
        const Recorded_picture& picture = main_picture(name);
        for (const auto& [a, b] : Overlapping_texts(picture.items, 1))
            if (!ratio_behind_its_name(a, b))
                ADD_FAILURE() << "\"" << a << "\" over \"" << b << "\"";
        for (const Crossed_text& c : Texts_crossed_by_lines(picture.items))
            ADD_FAILURE() << "\"" << c.text << "\" crossed by a " << c.line_kind;
        const Pixel_point corner = picture.to_pixels(100, 0);
        for (const std::string& text : Texts_outside(picture.items, 0, 0, corner.x, corner.y))
            ADD_FAILURE() << "\"" << text << "\" past the edge";
        constexpr double touch = 0.5;
        for (const Recorded_item& item : picture.items) {
            if (item.kind == "text")
                continue;
            for (const auto& [x, y] : extent_of(item))
                EXPECT_TRUE(x >= -touch && x <= corner.x + touch && y >= -touch && y <= corner.y + touch)
                    << "a " << item.kind << " reaches (" << x << ", " << y << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Projects, CrowdedPicturesAfterAPass,
                         testing::Values(Crowded_project{"short_three_spans", Enter_short_three_spans},
                                         Crowded_project{"five_spans_free_end", Enter_five_spans_free_end},
                                         Crowded_project{"four_uneven_spans", Enter_four_uneven_spans},
                                         Crowded_project{"cantilever_tip_moment", Enter_cantilever_with_tip_moment}),
                         [](const testing::TestParamInfo<Crowded_project>& info) { return info.param.name; });
