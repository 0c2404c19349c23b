// The restraint and stiffener plot on the recorded page, at (15, 223) as the report draws it. One 5 m span is
// 170 units wide, 34 units per metre; positions by hand from that, the band heights above y and the
// stiffener line's width of 8 / 600 inch = 0.3387 mm.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "report/printed_beam_fixture.h"
#include "report/restraint_plot.h"

namespace {
constexpr double tolerance = 1e-4;
constexpr float plot_y = 223;

class RestraintPlot : public PrintedBeamPage {
protected:
    void plot(const std::vector<float>& lengths, const std::vector<std::string>& supports)
    {
        Set_printed_beam(lengths, supports);
        Print_restraint_plot(page, 15, plot_y);
    }
    void one_span() { Set_printed_beam({5}, {"R", "R"}); }

    // The upright stiffener lines of width 8 from 223.5 to 226, by their x.
    std::vector<double> stiffener_xs() const
    {
        std::vector<double> xs;
        for (const Page_item& item : Items_of_kind(page, "line"))
            if (item.draw_width == 8) {
                const auto& c = item.coords;
                EXPECT_NEAR(c[0], c[2], tolerance);
                EXPECT_NEAR(std::min(c[1], c[3]), 223.5, tolerance);
                EXPECT_NEAR(std::max(c[1], c[3]), 226, tolerance);
                xs.push_back(c[0]);
            }
        std::sort(xs.begin(), xs.end());
        return xs;
    }

    // The dots of that radius: their centres.
    std::vector<std::pair<double, double>> dots(double radius) const
    {
        std::vector<std::pair<double, double>> centres;
        for (const Page_item& item : Items_of_kind(page, "circle"))
            if (std::abs(item.coords[2] - radius) < tolerance) {
                EXPECT_EQ(item.fill, std::optional<Bgr_color>(color_black));
                centres.emplace_back(item.coords[0], item.coords[1]);
            }
        return centres;
    }

    // The black bands over a web.
    std::vector<Page_item> black_bands() const
    {
        std::vector<Page_item> found;
        for (const Page_item& item : Items_of_kind(page, "box"))
            if (item.fill == std::optional<Bgr_color>(color_black))
                found.push_back(item);
        return found;
    }
};

void expect_xs(const std::vector<double>& actual, const std::vector<double>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << i;
}
}

// The web box in the button-face colour, the flange bands in grey over it; the fill left transparent and
// light grey by the body, solid black by the dots drawn last, the line width 1.
TEST_F(RestraintPlot, BeamBodyOfWebAndFlangeBands)
{
    page.set_draw_width(6);
    plot({4, 6}, {"R", "R", "R"});

    std::vector<Page_item> boxes = Items_of_kind(page, "box");
    ASSERT_EQ(boxes.size(), 6u);
    const double spans[][2] = {{15, 83}, {83, 185}};
    const struct {
        double bottom, top;
        Bgr_color fill;
    } bands[] = {{223.5, 226.5, 0xF0F0F0}, {223, 223.5, 0x808080}, {226, 226.5, 0x808080}};
    for (int band = 0; band < 3; ++band)
        for (int s = 0; s < 2; ++s) {
            const Page_item& box = boxes[static_cast<size_t>(2 * band + s)];
            EXPECT_EQ(box.coords, (std::vector<double>{spans[s][0], bands[band].bottom, spans[s][1], bands[band].top}));
            EXPECT_EQ(box.fill, std::optional<Bgr_color>(bands[band].fill));
            EXPECT_EQ(box.draw_width, 6);  // the outline at the width in force
        }
    EXPECT_EQ(page.draw_width(), 1);
    EXPECT_EQ(page.fill_style(), Fill_style::solid);
    EXPECT_EQ(page.fill_color(), color_black);
}

// The plot sets the printed scale itself, whatever it was before.
TEST_F(RestraintPlot, SetsThePrintedScaleFirst)
{
    print_span_width[1] = 12;
    print_length_scale = 3;

    plot({5}, {"R", "R"});

    EXPECT_FLOAT_EQ(print_span_width[1], 170);
    EXPECT_FLOAT_EQ(print_length_scale, 34);
    EXPECT_EQ(Items_of_kind(page, "box").front().coords[2], 185);
}

namespace {
struct Stiffener_case {
    const char* label;
    int16_t flag;
    float spacing;  // mm
    std::vector<double> lines;
    bool band;
};
void PrintTo(const Stiffener_case& c, std::ostream* os)
{
    *os << c.label;
}

class WebStiffeners : public RestraintPlot, public testing::WithParamInterface<Stiffener_case> {};
}

// Panels: 5 m / 1.5 m = 3.33, so 4 of 1.25 m (42.5 units); 5 / 2.5 = 2 exactly. A band once the panels are
// narrower than the line: 170 / 501 = 0.3393 is still wider, 170 / 502 = 0.3386 is not (spacings 5000 / 500.5
// and 5000 / 501.5 mm).
TEST_P(WebStiffeners, LinesAtTheInteriorPanelEnds)
{
    const Stiffener_case& c = GetParam();
    one_span();
    web_stiffener_flag[1] = c.flag;
    web_stiffener_spacing[1] = c.spacing;

    Print_restraint_plot(page, 15, plot_y);

    expect_xs(stiffener_xs(), c.lines);
    const std::vector<Page_item> bands = black_bands();
    ASSERT_EQ(bands.size(), c.band ? 1u : 0u);
    if (c.band) {
        EXPECT_EQ(bands[0].coords, (std::vector<double>{15, 223.5, 185, 226}));
        EXPECT_EQ(bands[0].draw_width, 1);
    }
    EXPECT_EQ(page.draw_width(), 1);
}

namespace {
std::vector<double> every_panel_end(int panels)
{
    std::vector<double> xs;
    for (int j = 1; j < panels; ++j)
        xs.push_back(15 + 170.0 * j / panels);
    return xs;
}
}

INSTANTIATE_TEST_SUITE_P(
    Spacings, WebStiffeners,
    testing::Values(Stiffener_case{"spacing_1500", 1, 1500, {57.5, 100, 142.5}, false},
                    Stiffener_case{"spacing_2500", 1, 2500, {100}, false},
                    Stiffener_case{"default_spacing_5000", 1, 5000, {}, false},
                    Stiffener_case{"longer_than_the_span", 1, 8000, {}, false},
                    Stiffener_case{"no_stiffeners", 0, 1500, {}, false},
                    Stiffener_case{"spacing_0", 1, 0, {}, false},
                    Stiffener_case{"negative_spacing", 1, -1500, {}, false},
                    Stiffener_case{"finest_lines", 1, 5000 / 500.5f, every_panel_end(501), false},
                    Stiffener_case{"just_finer_is_a_band", 1, 5000 / 501.5f, {}, true},
                    Stiffener_case{"spacing_0_001", 1, 0.001f, {}, true}),
    [](const testing::TestParamInfo<Stiffener_case>& info) { return std::string(info.param.label); });

// Restraint points show with the check on or off: at j / (n + 1) of the span, 0.7 across, on either flange.
// The continuous restraint's 30 dots at j / 31 of the span show only while the check is on.
TEST_F(RestraintPlot, RestraintPointsAndContinuousRestraint)
{
    for (const bool check_off : {false, true}) {
        SCOPED_TRACE(check_off ? "check off" : "check on");
        page.items.clear();
        one_span();
        ltb_check_off = check_off;
        ltb_restraints_top[1] = 3;
        ltb_restraints_bot[1] = 1;
        top_flange_restrained[1] = -1;

        Print_restraint_plot(page, 15, plot_y);

        const auto points = dots(0.7);
        ASSERT_EQ(points.size(), 4u);
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(points[static_cast<size_t>(j)].first, 57.5 + 42.5 * j, tolerance);
            EXPECT_NEAR(points[static_cast<size_t>(j)].second, 226.4, tolerance);
        }
        EXPECT_NEAR(points[3].first, 100, tolerance);
        EXPECT_NEAR(points[3].second, 223.25, tolerance);

        const auto continuous = dots(0.3);
        if (check_off) {
            EXPECT_TRUE(continuous.empty());
            continue;
        }
        ASSERT_EQ(continuous.size(), 30u);
        for (int j = 1; j <= 30; ++j) {
            EXPECT_NEAR(continuous[static_cast<size_t>(j - 1)].first, 15 + 170.0 * j / 31, tolerance) << j;
            EXPECT_NEAR(continuous[static_cast<size_t>(j - 1)].second, 226.4, tolerance) << j;
        }
        EXPECT_EQ(page.fill_style(), Fill_style::solid);
        EXPECT_EQ(page.fill_color(), color_black);
    }
}

// The top flange's points are outlined in black, the bottom flange's and the continuous dots in the drawing
// colour; the bottom flange's continuous restraint lies on its centre line.
TEST_F(RestraintPlot, DotOutlinesAndTheBottomFlangeLine)
{
    one_span();
    page.set_fore_color(0x0000FF);
    ltb_restraints_top[1] = 1;
    ltb_restraints_bot[1] = 1;
    bot_flange_restrained[1] = -1;

    Print_restraint_plot(page, 15, plot_y);

    const std::vector<Page_item> circles = Items_of_kind(page, "circle");
    ASSERT_EQ(circles.size(), 32u);
    // Drawn in the order bottom continuous, top points, bottom points.
    for (size_t k = 0; k < 30; ++k) {
        EXPECT_NEAR(circles[k].coords[1], 223.25, tolerance);
        EXPECT_EQ(circles[k].color, 0x0000FF);
    }
    EXPECT_EQ(circles[30].color, color_black);
    EXPECT_NEAR(circles[30].coords[1], 226.4, tolerance);
    EXPECT_EQ(circles[31].color, 0x0000FF);
    EXPECT_NEAR(circles[31].coords[1], 223.25, tolerance);
}

// A stored count beyond the dialog's 6 is drawn as it is: 8 points at ninths of the span.
TEST_F(RestraintPlot, RestraintCountAboveSixDrawsAsStored)
{
    one_span();
    ltb_restraints_top[1] = 8;
    ltb_restraints_bot[1] = -2;

    Print_restraint_plot(page, 15, plot_y);

    const auto points = dots(0.7);
    ASSERT_EQ(points.size(), 8u);
    EXPECT_NEAR(points.front().first, 15 + 170.0 / 9, tolerance);
    EXPECT_NEAR(points.back().first, 15 + 170.0 * 8 / 9, tolerance);
}

// Two 5 m spans with stiff support stiffeners: a pair at each end of each span, four lines at the common
// support (x 100). A weak support stiffener is not drawn.
TEST_F(RestraintPlot, StiffSupportStiffenersInPairs)
{
    Set_printed_beam({5, 5}, {"R", "R", "R"});
    end_stiffener_type[1] = 1;
    end_stiffener_type[2] = 1;

    Print_restraint_plot(page, 15, plot_y);

    expect_xs(stiffener_xs(), {15, 16, 99, 100, 100, 101, 184, 185});

    page.items.clear();
    end_stiffener_type[1] = 0;
    Print_restraint_plot(page, 15, plot_y);
    expect_xs(stiffener_xs(), {100, 101, 184, 185});
    EXPECT_EQ(page.draw_width(), 1);
}

// Supports of the plot: the wall of a fixed end reaches past the body; a free end has none and the body still
// reaches it.
TEST_F(RestraintPlot, SupportsUnderTheBody)
{
    plot({4, 6}, {"I", "R", "F"});

    expect_line(15, 220, 15, 229, 2);
    expect_line(83 - 3.5, 223 - 2.5980762, 83 + 4, 223 - 2.5980762, 3);
    EXPECT_TRUE(lines(185, 220, 185, 229).empty());
    EXPECT_EQ(Items_of_kind(page, "box")[1].coords[2], 185);
}

// The caption: "Ms Sans Serif" 8, not bold, at (80, 218), in the language of the report; the font stays.
TEST_F(RestraintPlot, CaptionInEitherLanguage)
{
    const struct {
        const char* language;
        const char* caption;
    } cases[] = {{"Eng", "Location of lateral restraints and web stiffeners "},
                 {"Nor", "Lokalisering av stagpunkter og stegstivere "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        page.items.clear();
        language_code = c.language;
        page.set_font("Times New Roman", 12, true);

        Print_restraint_plot_title(page, 80, 218);

        const std::vector<Page_item> printed = Items_of_kind(page, "text");
        ASSERT_EQ(printed.size(), 1u);
        EXPECT_EQ(printed[0].text, c.caption);
        EXPECT_EQ(printed[0].coords, (std::vector<double>{80, 218}));
        EXPECT_EQ(printed[0].font.name, "Ms Sans Serif");
        EXPECT_EQ(printed[0].font.size, 8);
        EXPECT_FALSE(printed[0].font.bold);
        EXPECT_EQ(page.font().name, "Ms Sans Serif");
        // The line ended: the position at the left edge, one line lower.
        EXPECT_EQ(page.current_x(), 0);
        EXPECT_LT(page.current_y(), 218);
    }
}
