// Reading a recorded printed page in the report's tests: its texts and lines by page.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "platform/picture_scale.h"
#include "platform/recorded_printer_page.h"

using Page_item = Recorded_picture::Item;

// A recorded page on the report's scale: x 0 to 200 mm from the left, y 290 at the top to 0.
inline void Set_report_scale(Recorded_printer_page& page)
{
    Set_picture_scale(page, 0, 290, 200, 0);
}

inline std::vector<Page_item> Items_of_kind(const Recorded_printer_page& page, const std::string& kind,
                                            int page_number = 0)
{
    std::vector<Page_item> found;
    for (const Page_item& item : page.items)
        if (item.kind == kind && (page_number == 0 || item.page == page_number))
            found.push_back(item);
    return found;
}

// The texts of a page (0: every page), in the order printed.
inline std::vector<std::string> Texts_on(const Recorded_printer_page& page, int page_number = 0)
{
    std::vector<std::string> texts;
    for (const Page_item& item : Items_of_kind(page, "text", page_number))
        texts.push_back(item.text);
    return texts;
}

// The one text item with that text; a failure when there is none or more.
inline const Page_item* Text_item(const Recorded_printer_page& page, const std::string& text, int page_number = 0)
{
    const Page_item* found = nullptr;
    int count = 0;
    for (const Page_item& item : page.items)
        if (item.kind == "text" && item.text == text && (page_number == 0 || item.page == page_number)) {
            found = &item;
            ++count;
        }
    EXPECT_EQ(count, 1) << "the text \"" << text << "\"";
    return count == 1 ? found : nullptr;
}

// A position to one decimal with a point, whatever the process locale (printf would take its mark).
inline std::string One_decimal(double value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1).ptr;
    return std::string(text, end);
}

// The texts of every page with where each was printed, "text@x,y" to one decimal, in the order printed;
// with `on_y`, only those printed on that line.
inline std::vector<std::string> Placed_texts(const Recorded_printer_page& page, std::optional<double> on_y = {})
{
    std::vector<std::string> placed;
    for (const Page_item& item : Items_of_kind(page, "text")) {
        if (on_y && std::abs(item.coords[1] - *on_y) > 1e-4)
            continue;
        placed.push_back(item.text + "@" + One_decimal(item.coords[0]) + "," + One_decimal(item.coords[1]));
    }
    return placed;
}

// The lines of page `page_number`'s title block frame: drawn at its width 6 within its band, from its top at
// y = 285 down to 266. (The ruled tables below it draw at the width it leaves, so the width alone does not
// tell them apart.)
inline std::vector<Page_item> Title_block_frame_lines(const Recorded_printer_page& page, int page_number)
{
    constexpr double frame_bottom = 266;
    std::vector<Page_item> found;
    for (const Page_item& line : Items_of_kind(page, "line", page_number))
        if (line.draw_width == 6 && std::min(line.coords[1], line.coords[3]) >= frame_bottom - 1e-4)
            found.push_back(line);
    return found;
}
