// What the buckling sketch drew on the main window's recorded picture Picbuck, by kind of item.
#pragma once
#include <string>
#include <vector>

#include "platform/recorded_picture.h"
#include "platform/windows.h"

inline Recorded_picture& Buckling_sketch_picture()
{
    return Recorded_window(main_window_name).recorded_picture("Picbuck");
}

// The items of one kind ("box", "line", "polygon", "circle", "text"), in the order drawn.
inline std::vector<Recorded_picture::Item> Sketch_items_of(const std::string& kind)
{
    std::vector<Recorded_picture::Item> found;
    for (const Recorded_picture::Item& item : Buckling_sketch_picture().items)
        if (item.kind == kind)
            found.push_back(item);
    return found;
}
