// The registry of named drawings.
#include "platform/picture_registry.h"

#include <map>

#include "platform/invariant.h"

namespace {
// The map is a function-local static, built on first use, so a registration made from another
// file's start-up code still finds it constructed.
std::map<std::string, Registered_picture>& registry()
{
    static std::map<std::string, Registered_picture> pictures;
    return pictures;
}
}

void Register_picture(const std::string& name, Picture_drawing drawing, double width_twips, double height_twips)
{
    Zolm_check(drawing != nullptr, "a picture without a drawing");
    Zolm_check(width_twips > 0 && height_twips > 0, "a picture without a size");
    // try_emplace leaves a name already held untouched: then `added` is false and `it` points at
    // the held entry.
    auto [it, added] = registry().try_emplace(name, Registered_picture{drawing, width_twips, height_twips});
    if (added)
        return;
    const Registered_picture& held = it->second;
    // Registering the same routine with exactly equal sizes again passes; any other routine or
    // size fails the check.
    Zolm_check(held.drawing == drawing && held.width_twips == width_twips && held.height_twips == height_twips,
               "a picture name that another drawing holds");
}

const Registered_picture* Find_registered_picture(const std::string& name)
{
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : &it->second;
}

void Paint_picture(Picture& surface, const std::string& name, double x, double y, double width, double height)
{
    // An unregistered name gives nullptr here, so nothing is painted.
    if (const Registered_picture* picture = Find_registered_picture(name))
        surface.paint_drawing(picture->drawing, picture->width_twips, picture->height_twips, x, y, width, height);
}
