// Fixture of the tests of chapter 2.0 on the recorded page: the program's tables and S355 in use, English,
// and a fresh page on the report's scale in Times New Roman 8; the section-data block printed at the
// report's place (x = 70, y = 254, pitch 3.5) and read back by text, position and the text that follows.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/model.h"
#include "report/profile_chapter.h"
#include "report/recorded_page_items.h"
#include "support/section_helpers.h"

constexpr double block_tolerance = 1e-4;
// The recorded metric: every character is 0.5 x 8 pt = 4 pt = 1.4111 mm wide at the body size 8.
constexpr double char_mm = 4 * 25.4 / 72;
constexpr float block_x = 70, block_y = 254, pitch = 3.5f;

// The row of a profile table whose columns 1 to `count` hold `values`; -1 when none does.
template <std::size_t rows, std::size_t columns>
int16_t Row_of(const float (&table)[rows][columns], std::vector<float> values)
{
    for (std::size_t row = 0; row < rows; ++row) {
        bool same = true;
        for (std::size_t c = 0; c < values.size(); ++c)
            same = same && table[row][c + 1] == values[c];
        if (same)
            return static_cast<int16_t>(row);
    }
    return -1;
}

class SectionDataPage : public testing::Test {
protected:
    void SetUp() override
    {
        model_reset();
        Start_with_tables(ZOLM_BUILD_DATA_DIR);
        language_code = "Eng";
        fresh_page();
    }
    void TearDown() override { decimal_comma = 0; }

    void fresh_page()
    {
        page = Recorded_printer_page();
        Set_report_scale(page);
        page.set_font("Times New Roman", 8, false);
    }
    void print_block()
    {
        fresh_page();
        Print_section_data(page, block_x, block_y, pitch);
    }

    // The text printed once, starting at x on y.
    void expect_at(const std::string& text, double x, double y) const
    {
        const Page_item* item = Text_item(page, text);
        ASSERT_NE(item, nullptr) << text;
        EXPECT_NEAR(item->coords[0], x, block_tolerance) << text;
        EXPECT_NEAR(item->coords[1], y, block_tolerance) << text;
    }
    // The text printed once, ending at x on y, and what follows it directly.
    void expect_end(const std::string& text, double x, double y, const std::string& after = "") const
    {
        expect_at(text, x - static_cast<double>(text.size()) * char_mm, y);
        if (after.empty())
            return;
        for (std::size_t i = 0; i + 1 < page.items.size(); ++i)
            if (page.items[i].kind == "text" && page.items[i].text == text) {
                EXPECT_EQ(page.items[i + 1].text, after) << text;
                EXPECT_NEAR(page.items[i + 1].coords[0], x, block_tolerance) << text;
                EXPECT_NEAR(page.items[i + 1].coords[1], y, block_tolerance) << text;
            }
    }
    // The Norwegian headings of the blocks with dimensions and weight in group 1, and the class label under
    // the capacities' heading.
    void expect_norwegian_headings_and_class_label() const
    {
        expect_at("Dimensjoner og vekt:", 70, 254);
        expect_at("Tverrsnittsdata:", 110, 254);
        expect_at("Kapasiteter:", 155, 254);
        expect_at("Tverrsnitts klasse:", 155, 250.5);
    }
    // Where the label stands on y (its first print), or -1.
    double y_of(const std::string& label) const
    {
        for (const Page_item& item : Items_of_kind(page, "text"))
            if (item.text == label)
                return item.coords[1];
        return -1;
    }
    // The texts of line y in the group that starts at x, "text@x,y" as printed (a group is 40 wide at most).
    std::vector<std::string> line(double x, double y) const
    {
        std::vector<std::string> texts;
        for (const Page_item& item : Items_of_kind(page, "text"))
            if (std::abs(item.coords[1] - y) < block_tolerance && item.coords[0] >= x - block_tolerance &&
                item.coords[0] < x + 40)
                texts.push_back(item.text + "@" + One_decimal(item.coords[0]) + "," + One_decimal(item.coords[1]));
        return texts;
    }
    // The texts printed at x below the headings' line, in the order printed.
    std::vector<std::string> labels_at(double x) const
    {
        std::vector<std::string> labels;
        for (const Page_item& item : Items_of_kind(page, "text"))
            if (std::abs(item.coords[0] - x) < block_tolerance && std::abs(item.coords[1] - block_y) > block_tolerance)
                labels.push_back(item.text);
        return labels;
    }

    Recorded_printer_page page;
};
