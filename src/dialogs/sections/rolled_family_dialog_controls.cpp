// The rolled families' dialogs share one design; the UPE dialog alone shows the distances et and es and
// captions its dimension frame without the weight. Frame captions are stored with a doubled ampersand,
// which shows as one.
#include "dialogs/sections/rolled_family_dialog_controls.h"

#include "platform/invariant.h"

namespace {
using K = Control_kind;

// The family's drawing, about 227 by 228 pixels.
constexpr double drawing_width = 227 * 15.0;
constexpr double drawing_height = 228 * 15.0;

Control_table build(bool channel)
{
    Control_table c = {
        {"pic1", K::picture, "", "", 0, 0, drawing_width, drawing_height},
        {"fr2", K::frame, "", channel ? "Dimension" : "Dimension && Weight", 0, 0, 0, 0, blue_caption},
        {"pic2", K::picture, "fr2", "", 0, 0, 0, 0},
        {"Cbo", K::combo, "pic2", "", 0, 0, 0, 0},
        {"Command1", K::button, "pic2", "OK", 0, 0, 0, 0},
    };
    for (const char* dimension : {"sth", "stb", "sttw", "sttf", "str"})
        c.push_back({dimension, K::label, "pic2", "", 0, 0, 0, 0});
    if (channel) {
        c.push_back({"ste", K::label, "pic2", "", 0, 0, 0, 0});
        c.push_back({"stes", K::label, "pic2", "", 0, 0, 0, 0});
    }
    c.push_back({"ostg", K::label, "pic2", "", 0, 0, 0, 0});
    c.push_back({"ostf", K::label, "pic2", "", 0, 0, 0, 0});
    c.push_back({"fr3", K::frame, "", "Section property", 0, 0, 0, 0, blue_caption});
    for (const char* property : {"osta", "ostiy", "ostix", "ostwely", "ostwply", "ostweffy", "ostiz", "ostiw"})
        c.push_back({property, K::label, "fr3", "", 0, 0, 0, 0});
    c.push_back({"fr4", K::frame, "", "Capacity", 0, 0, 0, 0, blue_caption});
    for (const char* capacity : {"osectionclass", "omyd", "ovzd"})
        c.push_back({capacity, K::label, "fr4", "", 0, 0, 0, 0});
    return c;
}
}

const Control_table& Rolled_family_dialog_controls(int family)
{
    Zolm_check(family >= 1 && family <= 5, "a rolled family outside p01 to p05");
    static const Control_table i_section = build(false);
    static const Control_table channel = build(true);
    return family == 5 ? channel : i_section;
}
