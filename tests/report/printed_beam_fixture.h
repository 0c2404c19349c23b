// Test helpers of the printed beam drawings: a beam of given spans and support codes on a recorded page in the
// report's scale, and the lines, circles and texts drawn on it.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/calc_points.h"
#include "model/model.h"
#include "report/recorded_page_items.h"

// Spans of these lengths (m), one support code per node, the table points as the analysis makes them.
inline void Set_printed_beam(const std::vector<float>& lengths, const std::vector<std::string>& supports)
{
    span_count = static_cast<int16_t>(lengths.size());
    n_nodes = static_cast<int16_t>(span_count + 1);
    ASSERT_EQ(supports.size(), static_cast<size_t>(n_nodes));
    for (int s = 1; s <= max_spans; ++s)
        span_length[s] = s <= span_count ? lengths[static_cast<size_t>(s - 1)] : 0.0f;
    for (int node = 1; node <= n_nodes; ++node)
        node_support_code[node] = supports[static_cast<size_t>(node - 1)];
    start_support_code = supports.front();
    end_support_code = supports.back();
    Make_calc_points(n_table_points, 10, table_point_x);
}

class PrintedBeamPage : public testing::Test {
protected:
    void SetUp() override
    {
        model_reset();
        Set_report_scale(page);
    }

    // The lines from (x1, y1) to (x2, y2) within `tolerance`, in either direction.
    std::vector<Page_item> lines(double x1, double y1, double x2, double y2, double tolerance = 1e-3) const
    {
        auto near = [tolerance](double a, double b) { return std::abs(a - b) <= tolerance; };
        std::vector<Page_item> found;
        for (const Page_item& item : Items_of_kind(page, "line")) {
            const auto& c = item.coords;
            if ((near(c[0], x1) && near(c[1], y1) && near(c[2], x2) && near(c[3], y2)) ||
                (near(c[0], x2) && near(c[1], y2) && near(c[2], x1) && near(c[3], y1)))
                found.push_back(item);
        }
        return found;
    }
    // The one line there, at the width given; a failure otherwise.
    void expect_line(double x1, double y1, double x2, double y2, int width) const
    {
        const std::vector<Page_item> found = lines(x1, y1, x2, y2);
        ASSERT_EQ(found.size(), 1u) << "line (" << x1 << ", " << y1 << ") - (" << x2 << ", " << y2 << ")";
        EXPECT_EQ(found[0].draw_width, width) << "line (" << x1 << ", " << y1 << ") - (" << x2 << ", " << y2 << ")";
    }
    // The items of that kind touching the vertical line at x.
    std::vector<Page_item> items_at_x(const std::string& kind, double x, double tolerance = 1e-3) const
    {
        std::vector<Page_item> found;
        for (const Page_item& item : Items_of_kind(page, kind)) {
            const auto& c = item.coords;
            for (size_t i = 0; i < c.size() && (kind != "circle" || i < 1); i += 2)
                if (std::abs(c[i] - x) <= tolerance) {
                    found.push_back(item);
                    break;
                }
        }
        return found;
    }
    std::vector<Page_item> texts(const std::string& text) const
    {
        std::vector<Page_item> found;
        for (const Page_item& item : Items_of_kind(page, "text"))
            if (item.text == text)
                found.push_back(item);
        return found;
    }

    Recorded_printer_page page;
};
