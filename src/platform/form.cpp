// Control names of control arrays and the recorded form.
#include "platform/form.h"

#include <utility>

#include "platform/record_codec.h"
#include "platform/unknown_names.h"

// An index goes through std::to_string as it is, so a negative one gives a name such as
// "Lbl_ok_-1".
std::string Control_name(const std::string& name, int index)
{
    return name + "_" + std::to_string(index);
}

Recorded_form::Recorded_form(std::string window_name, const Control_table& table)
    : window_name_(std::move(window_name)), from_table_(true)
{
    // The window's own name is entered as a control, so writes of the window's size are kept and
    // not reported as unknown.
    controls_[window_name_];
    for (const Control_entry& design : table) {
        Control& control = controls_[design.name];
        control.kind = design.kind;
        control.text = design.caption;
        // A control is hidden only when its design flags carry the hidden bit.
        control.visible = (design.flags & hidden) == 0;
        if (design.flags & light_yellow)
            control.back = color_light_yellow;
        control.tab_index = design.tab_index;
        control.max_length = design.max_length;
        control.left = design.left;
        control.top = design.top;
        control.width = design.width;
        control.height = design.height;
    }
}

Recorded_form::Control& Recorded_form::at(const std::string& c)
{
    auto it = controls_.find(c);
    if (it == controls_.end()) {
        // On a table-made form an unknown name is reported and gets a freshly blanked discarded_,
        // so whatever is written to it is lost at the next access.
        if (from_table_) {
            Report_unknown_control(window_name_, c);
            discarded_ = Control{};
            return discarded_;
        }
        it = controls_.emplace(c, Control{}).first;
    }
    // picture() and grid() also go through at(), so only fetching them marks the control written.
    it->second.written = true;
    return it->second;
}

const Recorded_form::Control& Recorded_form::get(const std::string& c) const
{
    // The single blank control shared by all forms, returned for any name not held.
    static const Control blank;
    auto it = controls_.find(c);
    if (it != controls_.end())
        return it->second;
    if (from_table_)
        Report_unknown_control(window_name_, c);
    return blank;
}

void Recorded_form::set_text(const std::string& c, const std::string& t)
{
    Control& control = at(c);
    // Only a text box with a positive max_length cuts the text: with max_length 5, "abcdefgh" is
    // kept as "abcde".
    const bool limited = control.kind == Control_kind::text && control.max_length > 0;
    control.text = limited ? First_characters(t, static_cast<size_t>(control.max_length)) : t;
}

bool Recorded_form::written(const std::string& c) const
{
    auto it = controls_.find(c);
    return it != controls_.end() && it->second.written;
}

void Recorded_form::set_focus(const std::string& c)
{
    // On a table-made form, focus on an unknown name is reported and the focus stays where it was.
    if (from_table_ && controls_.count(c) == 0) {
        Report_unknown_control(window_name_, c);
        return;
    }
    focused_ = c;
}

void Recorded_form::list_clear(const std::string& c)
{
    at(c).items.clear();
    at(c).list_index = -1;
}

std::string Recorded_form::list_item(const std::string& c, int index) const
{
    const auto& items = get(c).items;
    // An index outside the items, -1 included, reads as an empty string.
    if (index < 0 || index >= static_cast<int>(items.size()))
        return {};
    return items[static_cast<size_t>(index)];
}

void Recorded_form::count_click(Control& control)
{
    // Any open block stops the count, so nested blocks count nothing until the last one is closed.
    if (handler_blocks_ == 0)
        ++control.clicks;
}

void Recorded_form::set_value(const std::string& c, int value)
{
    Control& control = at(c);
    // A command button's value is only ever a press.
    if (control.kind == Control_kind::button || control.kind == Control_kind::graphic_button) {
        // A button's value is never stored, so it reads 0 again, and every nonzero write counts a
        // press, repeated ones included.
        if (value != 0)
            count_click(control);
        return;
    }
    const bool changed = control.value != value;
    // An option button's handler runs when it becomes set; a check box's at every change.
    const bool option = control.kind == Control_kind::option || control.kind == Control_kind::graphic_option;
    // A check box 0 to 1 counts and 1 to 1 does not; an option going -1 to 0 does not count, and
    // going 0 to -1 does.
    if (changed && (!option || value != 0))
        count_click(control);
    control.value = value;
}

void Recorded_form::set_list_index(const std::string& c, int index)
{
    Control& control = at(c);
    // Choosing nothing (-1) never counts, but any new index of 0 or more counts, even one past the
    // last item.
    if (index != control.list_index && index >= 0)
        count_click(control);
    control.list_index = index;
    // A combo box shows the chosen item as its text.
    if (index >= 0 && index < static_cast<int>(control.items.size()))
        control.text = control.items[static_cast<size_t>(index)];
}

void Recorded_form::show(Show_kind kind)
{
    // Each show is appended to shows; hide_window only clears shown_ and keeps that history.
    shown_ = true;
    shows.push_back(kind);
}

void Recorded_form::set_width(const std::string& c, double v)
{
    Control& control = at(c);
    control.width = v;
    // The grid learns only the new width, while the picture gets the full size again.
    if (control.grid)
        control.grid->set_control_width(v);
    if (control.picture)
        control.picture->set_control_size_twips(control.width, control.height);
}

void Recorded_form::set_height(const std::string& c, double v)
{
    Control& control = at(c);
    control.height = v;
    if (control.picture)
        control.picture->set_control_size_twips(control.width, control.height);
}

Picture& Recorded_form::picture(const std::string& c)
{
    Control& control = at(c);
    // The picture is made at the first request and set to the control's current size at every
    // request.
    if (!control.picture)
        control.picture = std::make_unique<Recorded_picture>();
    control.picture->set_control_size_twips(control.width, control.height);
    return *control.picture;
}

Grid& Recorded_form::grid(const std::string& c)
{
    Control& control = at(c);
    if (!control.grid)
        control.grid = std::make_unique<Recorded_grid>();
    control.grid->set_control_width(control.width);
    return *control.grid;
}
