// Control names of control arrays and the recorded form.
#include "platform/form.h"

std::string Control_name(const std::string& name, int index)
{
    return name + "_" + std::to_string(index);
}

const Recorded_form::Control& Recorded_form::get(const std::string& c) const
{
    static const Control blank;
    auto it = controls_.find(c);
    return it == controls_.end() ? blank : it->second;
}

void Recorded_form::list_clear(const std::string& c)
{
    at(c).items.clear();
    at(c).list_index = -1;
}

std::string Recorded_form::list_item(const std::string& c, int index) const
{
    const auto& items = get(c).items;
    if (index < 0 || index >= static_cast<int>(items.size()))
        return {};
    return items[static_cast<size_t>(index)];
}

void Recorded_form::set_list_index(const std::string& c, int index)
{
    Control& control = at(c);
    control.list_index = index;
    // A combo box shows the chosen item as its text.
    if (index >= 0 && index < static_cast<int>(control.items.size()))
        control.text = control.items[static_cast<size_t>(index)];
}

Picture& Recorded_form::picture(const std::string& c)
{
    Control& control = at(c);
    if (!control.picture)
        control.picture = std::make_unique<Recorded_picture>();
    return *control.picture;
}
