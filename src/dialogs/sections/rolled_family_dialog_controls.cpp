// The table-pick dialogs share one design; the UPE dialog alone shows the distances et and es and captions
// its dimension frame without the weight, and the hollow sections have one wall thickness t (no tf). Frame
// captions are stored with a doubled ampersand, which shows as one.
#include "dialogs/sections/rolled_family_dialog_controls.h"

#include <string>

#include "platform/invariant.h"

namespace {
using K = Control_kind;

// The family's drawing, about 227 by 228 pixels.
constexpr double drawing_width = 227 * 15.0;
constexpr double drawing_height = 228 * 15.0;

enum class Design { i_section, channel, hollow };

const char* dimension_caption(Design design)
{
    switch (design) {
    case Design::i_section:
        return "Dimension && Weight";
    case Design::channel:
        return "Dimension";
    case Design::hollow:
        return "Dimensions && Weight";
    }
    return "";
}

// Mass and surface stand under the dimensions; the other values of the property display have frames of
// their own.
void add_property_labels(Control_table& c)
{
    c.push_back({"ostg", K::label, "pic2", "", 0, 0, 0, 0});
    c.push_back({"ostf", K::label, "pic2", "", 0, 0, 0, 0});
    c.push_back({"fr3", K::frame, "", "Section property", 0, 0, 0, 0, blue_caption});
    for (const char* property : {"osta", "ostiy", "ostix", "ostwely", "ostwply", "ostweffy", "ostiz", "ostiw"})
        c.push_back({property, K::label, "fr3", "", 0, 0, 0, 0});
    c.push_back({"fr4", K::frame, "", "Capacity", 0, 0, 0, 0, blue_caption});
    for (const char* capacity : {"osectionclass", "omyd", "ovzd"})
        c.push_back({capacity, K::label, "fr4", "", 0, 0, 0, 0});
}

Control_table build(Design design)
{
    Control_table c = {
        {"pic1", K::picture, "", "", 0, 0, drawing_width, drawing_height},
        {"fr2", K::frame, "", dimension_caption(design), 0, 0, 0, 0, blue_caption},
        {"pic2", K::picture, "fr2", "", 0, 0, 0, 0},
        {"Cbo", K::combo, "pic2", "", 0, 0, 0, 0},
        {"Command1", K::button, "pic2", "OK", 0, 0, 0, 0},
    };
    for (const char* dimension : {"sth", "stb", "sttw", "sttf", "str"})
        if (design != Design::hollow || std::string(dimension) != "sttf")
            c.push_back({dimension, K::label, "pic2", "", 0, 0, 0, 0});
    if (design == Design::channel) {
        c.push_back({"ste", K::label, "pic2", "", 0, 0, 0, 0});
        c.push_back({"stes", K::label, "pic2", "", 0, 0, 0, 0});
    }
    add_property_labels(c);
    return c;
}
}

const Control_table& Rolled_family_dialog_controls(int family)
{
    Zolm_check(family >= 1 && family <= 5, "a rolled family outside p01 to p05");
    static const Control_table i_section = build(Design::i_section);
    static const Control_table channel = build(Design::channel);
    return family == 5 ? channel : i_section;
}

const Control_table& Hollow_section_dialog_controls()
{
    static const Control_table hollow = build(Design::hollow);
    return hollow;
}

const Control_table& Table_pick_property_controls(bool channel)
{
    const auto frames = [](Design design) {
        Control_table c = {
            {"fr2", K::frame, "", dimension_caption(design), 0, 0, 0, 0, blue_caption},
            {"pic2", K::picture, "fr2", "", 0, 0, 0, 0},
        };
        add_property_labels(c);
        return c;
    };
    static const Control_table i_section = frames(Design::i_section);
    static const Control_table channel_frames = frames(Design::channel);
    return channel ? channel_frames : i_section;
}
