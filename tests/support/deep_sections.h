// The welded sections whose plastic axis is searched for over their plates (the singly symmetric I, both
// hat-shaped boxes, the box with unequal flanges) made as deep as a field or a project file lets them be:
// 5 000 000 mm, beyond 2^21 mm where a step of 0.1 no longer moves a single-precision height, and the largest
// single-precision number, whose area and second moment overflow. And the check that a text shows no infinity
// or NaN, in any of the spellings a number formatter gives them.
#pragma once
#include <cstdint>
#include <limits>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "model/model.h"
#include "model/section_types.h"

struct Deep_family {
    const char* label;
    int16_t type;
    const char* dialog;
    const char* menu_item;
    float& (*depth)();
    void (*set_plates)();        // every plate but the depth
    float normal_depth;          // the dialog's start depth
    const char* normal_depth_text;
    float normal_area;           // mm2, at the normal depth, by hand
    float z_plastic_5000000;     // mm above the lower face at the depth 5 000 000, by hand
};

inline void PrintTo(const Deep_family& family, std::ostream* os)
{
    *os << family.label;
}

// By hand at 5 000 000 mm, the areas summed in single precision as the section sums them, the axis the lowest
// single-precision height (0.25 apart there) at which the plates below hold half of the stored area:
// - singly symmetric I, b1 200 x tf1 12 on top, b2 150 x tf2 10 below, tw 8: A = 8 (h - 22) + 2400 + 1500
//   = 40 003 724 (a float), half 20 001 862 = 1500 + 8 (z - 10): z = 2 500 055.25;
// - hat box with equal flanges, b1 300 x tf1 25 on top, b2 540 x tf2 15 below, two webs 6: A = 7500 + 8100
//   + 12 (h - 40) = 60 015 120 (a float), half 30 007 560 = 8100 + 12 (z - 15): z = 2 499 970;
// - hat box with unequal flanges, b2 430: A = 7500 + 6450 + 12 (h - 40) = 60 013 470, which single precision
//   (floats 4 apart there) holds as 60 013 472; half 30 006 736 = 6450 + 12 (z - 15) at z = 2 500 038.83,
//   and the first float at or above it is 2 500 039 (2 500 038.75 holds 3 short);
// - box with unequal flanges, both 600 x 20, two webs 10: symmetric about mid-depth, z = 2 500 000.
// At the normal depths: 8 x 578 + 2400 + 1500 = 8524; 7500 + 8100 + 12 x 260 = 18720; 7500 + 6450 + 12 x 245
// = 16890; 2 x 600 x 20 + 20 x 560 = 35200 mm2.
inline const std::vector<Deep_family>& Deep_families()
{
    static const std::vector<Deep_family> families = {
        {"mono_i", section_mono_i, "p22", "mnup22", []() -> float& { return mono_i_h; },
         [] {
             mono_i_b1 = 200;
             mono_i_b2 = 150;
             mono_i_tw = 8;
             mono_i_tf1 = 12;
             mono_i_tf2 = 10;
         },
         600, "600", 8524, 2500055.25f},
        {"hat_box_equal", section_hat_box_equal, "p24", "mnup24", []() -> float& { return hsq_h; },
         [] {
             hsq_b1 = 300;
             hsq_b2 = 540;
             hsq_c = 5;
             hsq_tw = 6;
             hsq_tf1 = 25;
             hsq_tf2 = 15;
         },
         300, "300", 18720, 2499970.0f},
        {"hat_box_unequal", section_hat_box_unequal, "p25", "mnup25", []() -> float& { return hsq2_h; },
         [] {
             hsq2_b1 = 300;
             hsq2_b2 = 430;
             hsq2_c = 5;
             hsq2_tw = 6;
             hsq2_tf1 = 25;
             hsq2_tf2 = 15;
         },
         285, "285", 16890, 2500039.0f},
        {"box_unequal", section_box_unequal, "p27", "mnup27", []() -> float& { return box2_h; },
         [] {
             box2_b1 = 600;
             box2_b2 = 600;
             box2_c = 25;
             box2_tw = 10;
             box2_tf1 = 20;
             box2_tf2 = 20;
         },
         600, "600", 35200, 2500000.0f},
    };
    return families;
}

constexpr float deep_section_depth = 5000000.0f;
constexpr float deepest_section_depth = std::numeric_limits<float>::max();

// One family at one of the two depths.
struct Deep_case {
    const Deep_family* family;
    float depth;
    bool deepest() const { return depth == deepest_section_depth; }
    std::string label() const { return std::string(family->label) + (deepest() ? "_largest_float" : "_5000000"); }
};
inline void PrintTo(const Deep_case& c, std::ostream* os)
{
    *os << c.label();
}

inline std::vector<Deep_case> Deep_cases()
{
    std::vector<Deep_case> cases;
    for (const Deep_family& family : Deep_families())
        for (float depth : {deep_section_depth, deepest_section_depth})
            cases.push_back({&family, depth});
    return cases;
}

// The family's section in the model: its type, its plates and the depth.
inline void Set_deep_section(const Deep_case& c)
{
    section_type = c.family->type;
    c.family->set_plates();
    c.family->depth() = c.depth;
}

// Whether the text holds an infinity or a NaN as a word of its own, whatever its case: "inf", "-inf",
// "infinity", "nan", "-nan(ind)", "1.#INF", "1.#QNAN", "1.#IND" (never "Info" or "finance").
inline bool Shows_nonfinite(const std::string& text)
{
    static const std::regex word("(^|[^a-z])(inf|infinity|nan|qnan)([^a-z]|$)|#ind", std::regex::icase);
    return std::regex_search(text, word);
}

// A label that shows a utilisation as a figure with two decimals and either decimal mark: "0.00", "12,34".
inline bool Shows_utilisation_figure(const std::string& text)
{
    static const std::regex figure("[0-9]+[.,][0-9]{2}");
    return std::regex_match(text, figure);
}
