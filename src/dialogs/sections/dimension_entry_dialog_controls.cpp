// The dimension-entry dialogs share one design: a dimension frame "Dimension && Weight" whose picture box
// holds the fields (and the options of the box, the hat sections and the tube), a frame of section properties
// and a frame of capacities; the general section has its fields and class option only. Fields and options
// carry their place in the tab order, which leaves room for the buttons the dialogs add.
#include "dialogs/sections/dimension_entry_dialog_controls.h"

#include <iterator>
#include <string>

#include "platform/invariant.h"

namespace {
using K = Control_kind;

Control_spec field(const char* name, const char* container, int tab_index)
{
    return {name, K::text, container, "", 0, 0, 0, 0, no_flags, {}, tab_index};
}
Control_spec option(const char* name, const char* container, const char* caption, int tab_index)
{
    return {name, K::option, container, caption, 0, 0, 0, 0, no_flags, {}, tab_index};
}
Control_spec frame(const char* name, const char* container, const char* caption)
{
    return {name, K::frame, container, caption, 0, 0, 0, 0, blue_caption};
}
void add_labels(Control_table& c, const char* container, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        c.push_back({name, K::label, container, "", 0, 0, 0, 0});
}

// The dimension frame with its picture box, which holds the fields.
Control_table dimension_frame()
{
    return {frame("fr2", "", "Dimension && Weight"), {"pic2", K::picture, "fr2", "", 0, 0, 0, 0}};
}
void add_property_frame(Control_table& c, std::initializer_list<const char*> labels)
{
    c.push_back(frame("fr3", "", "Section property"));
    add_labels(c, "fr3", labels);
}
void add_capacity_frame(Control_table& c, std::initializer_list<const char*> labels)
{
    c.push_back(frame("fr4", "", "Capacity"));
    add_labels(c, "fr4", labels);
}
// The capacity table of the singly symmetric I and the hat sections: a column for each flange in compression.
void add_two_flange_capacity_frame(Control_table& c)
{
    add_capacity_frame(c, {"osectionclass2", "osectionclass1", "ostweffy2t", "ostweffy1t", "ostweffy2b",
                           "ostweffy1b", "oMycRd2", "oMycRd1", "ovrzd"});
}

Control_table welded_i()
{
    Control_table c = dimension_frame();
    c.insert(c.end(), {field("isth", "pic2", 0), field("istb1", "pic2", 1), field("isttw", "pic2", 2),
                       field("isttf", "pic2", 3)});
    add_labels(c, "pic2", {"ostg", "ostf"});
    add_property_frame(c, {"osta", "ostiy", "ostix", "ostwely", "ostwply", "ostweffy", "ostiz", "ostiw"});
    add_capacity_frame(c, {"osectionclass", "omyd", "ovzd"});
    return c;
}

Control_table mono_i()
{
    Control_table c = dimension_frame();
    c.insert(c.end(), {field("isth", "pic2", 0), field("istb1", "pic2", 1), field("istb2", "pic2", 2),
                       field("isttw", "pic2", 3), field("isttf1", "pic2", 4), field("isttf2", "pic2", 5)});
    add_labels(c, "pic2", {"ostg", "ostf"});
    add_property_frame(c, {"osta", "ostix", "ostiy", "ostiz", "ostwelyt", "ostwelyb", "ostwply", "ostezel",
                           "ostezpl", "ozs", "ostiw"});
    add_two_flange_capacity_frame(c);
    return c;
}

Control_table welded_box()
{
    Control_table c = dimension_frame();
    c.insert(c.end(), {field("isth", "pic2", 0), field("istb1", "pic2", 4), field("ista", "pic2", 1),
                       field("isttw", "pic2", 2), field("isttf", "pic2", 3), option("oweld0", "pic2", "Yes", 5),
                       option("oweld1", "pic2", "No", 6)});
    add_property_frame(c, {"ostg", "ostf", "osta", "ostiy", "ostix", "ostwely", "ostwply", "ostweffy", "ostiz",
                           "ostiw"});
    add_capacity_frame(c, {"osectionclass", "omyd", "ovzd"});
    return c;
}

// The equal-flange hat section holds its flange-loading option directly in the dimension frame, with the
// share of the load on one flange; the unequal one holds it in the picture box, without the share.
Control_table hat_box(bool equal_flanges)
{
    Control_table c = dimension_frame();
    c.insert(c.end(), {field("isth", "pic2", 0), field("istb1", "pic2", 1), field("istb2", "pic2", 2),
                       field("istc", "pic2", 3), field("isttw", "pic2", 4), field("isttf1", "pic2", 5),
                       field("isttf2", "pic2", 6)});
    if (equal_flanges)
        c.push_back(frame("Frame4", "fr2", "Consider flange loading (valid for q-load)"));
    else
        c.push_back(frame("Frame4", "pic2", "Consider flange loading (q-load)"));
    c.insert(c.end(), {option("opthsq0", "Frame4", "Yes", 7), option("opthsq1", "Frame4", "No", 8)});
    if (equal_flanges)
        c.insert(c.end(), {{"frame_loading", K::frame, "Frame4", "", 0, 0, 0, 0}, field("iload", "frame_loading", 11)});
    add_property_frame(c, {"ostg", "ostf", "osta", "ostiy", "ostwelyt", "ostwelyb", "ostwply", "ostezel",
                           "ostezpl"});
    add_two_flange_capacity_frame(c);
    return c;
}

Control_table tube()
{
    Control_table c = dimension_frame();
    c.insert(c.end(), {field("istd", "pic2", 0), field("isttw", "pic2", 1),
                       option("opthot", "pic2", "Hot finished", 2), option("optcold", "pic2", "Cold formed", 3)});
    add_labels(c, "pic2", {"ostg", "ostf"});
    add_property_frame(c, {"osta", "ostix", "ostiy", "ostwely", "ostwply"});
    add_capacity_frame(c, {"osectionclass", "omyd", "ovzd"});
    return c;
}

// Iz is reached last by Tab.
Control_table general()
{
    return {field("iident", "", 0),
            field("istax", "", 1),
            field("istaz", "", 2),
            field("istix", "", 3),
            field("istiy", "", 4),
            field("istiz", "", 11),
            field("istiw", "", 5),
            field("istwely", "", 6),
            field("istwply", "", 7),
            frame("Frame1", "", "Cross Section Class"),
            option("opMy1", "Frame1", "1-2", 10),
            option("opMy3", "Frame1", "3", 9)};
}
}

const Control_table& Dimension_entry_dialog_controls(const char* dialog)
{
    static const Control_table tables[] = {welded_i(), mono_i(), welded_box(), hat_box(true),
                                           hat_box(false), tube(), general()};
    static_assert(std::size(tables) == std::size(dimension_entry_dialogs));
    for (size_t i = 0; i < std::size(dimension_entry_dialogs); ++i)
        if (std::string(dimension_entry_dialogs[i]) == dialog)
            return tables[i];
    Zolm_check(false, "no dimension-entry dialog of that name");
    return tables[0];
}
