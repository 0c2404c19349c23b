// Test helpers for drawings on the recording surface: a registered picture drawn at its design size, the
// items of one kind, a text by its content, and the corners of a polygon.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/picture_registry.h"
#include "platform/recorded_picture.h"
#include "platform/twips.h"

using Recorded_item = Recorded_picture::Item;

// The registered picture drawn at its design size on a recording surface, in pixels of 15 twips; nothing
// drawn for a name that nothing registered.
inline Recorded_picture Recorded_registered_picture(const std::string& name)
{
    Recorded_picture picture;
    const Registered_picture* held = Find_registered_picture(name);
    if (!held)
        return picture;
    const double w = held->width_twips / standard_twips_per_pixel, h = held->height_twips / standard_twips_per_pixel;
    picture.set_pixel_size(w, h);
    picture.set_pixel_scale();
    Paint_picture(picture, name, 0, 0, w, h);
    return picture;
}

inline std::vector<Recorded_item> Items_of(const Recorded_picture& picture, const std::string& kind)
{
    std::vector<Recorded_item> found;
    for (const auto& item : picture.items)
        if (item.kind == kind)
            found.push_back(item);
    return found;
}

// The texts with exactly this content.
inline std::vector<Recorded_item> Texts_reading(const Recorded_picture& picture, const std::string& text)
{
    std::vector<Recorded_item> found;
    for (const auto& item : picture.items)
        if (item.kind == "text" && item.text == text)
            found.push_back(item);
    return found;
}

// The polygons filled with this colour.
inline std::vector<Recorded_item> Polygons_filled(const Recorded_picture& picture, Bgr_color fill)
{
    std::vector<Recorded_item> found;
    for (const auto& item : picture.items)
        if (item.kind == "polygon" && item.fill && *item.fill == fill)
            found.push_back(item);
    return found;
}

using Corners = std::vector<std::pair<double, double>>;

inline Corners Corners_of(const Recorded_item& polygon)
{
    Corners corners;
    for (size_t i = 0; i + 1 < polygon.coords.size(); i += 2)
        corners.emplace_back(polygon.coords[i], polygon.coords[i + 1]);
    return corners;
}

// A line from (x1, y1) to (x2, y2) within `tolerance`, in either direction; the first one found.
inline const Recorded_item* Find_line(const Recorded_picture& picture, double x1, double y1, double x2, double y2,
                                      double tolerance = 1e-3)
{
    auto near = [tolerance](double a, double b) { return std::abs(a - b) <= tolerance; };
    for (const auto& item : picture.items) {
        if (item.kind != "line")
            continue;
        const auto& c = item.coords;
        if ((near(c[0], x1) && near(c[1], y1) && near(c[2], x2) && near(c[3], y2)) ||
            (near(c[0], x2) && near(c[1], y2) && near(c[2], x1) && near(c[3], y1)))
            return &item;
    }
    return nullptr;
}
