// The Tab key's way through the main window.
#include "app/main_window_tab_order.h"

#include <algorithm>

#include "app/main_window_controls.h"
#include "model/model.h"
#include "platform/windows.h"

namespace {
constexpr const char* beam_sketch = "Picfelt";

std::vector<std::string> build()
{
    std::vector<std::string> order = {"txtprosjekt", "txtid"};
    for (int i = 0; i < max_spans; ++i)
        order.push_back(Control_name("Optfelt", i));
    for (int i = 0; i < max_spans; ++i)
        order.push_back(Control_name("Txtfelt", i));
    // The beam sketch, where Enter in the last span length leads, is no stop: Tab goes on from it to the
    // support buttons it holds. A support list, while its button shows it, comes right after the button:
    // the row is picked there.
    order.insert(order.end(), {
        beam_sketch, "Cmd_start", "lst_opplegg_start", "Cmd_end", "lst_opplegg_end",
        "Opt_610a", "Opt_610b", "Cmd_610a_b",
        "Cmdegenlast", "Cmdnyttelast", "Cmdnyttelast_2", "Check_profilvekt",
        "Opt_loadcomb1", "Opt_loadcomb2", "Cmd_loadcomb2",
        "cbofyk", "ifyk", "CheckElastic",
        "Check_vipping", "cmd_lat_buck", "cbuttsupport", "CheckFlangebuck", "CheckWebbuck",
        "Cmd_acc_moment",
        "cmd_pic1a", "cmd_detres", "Cmd_grid_krefter",
        "Cmd_eng", "Cmd_nor",
    });
    return order;
}

// Frames, labels and menus never take the focus.
bool may_take_focus(Control_kind kind)
{
    switch (kind) {
    case Control_kind::frame:
    case Control_kind::label:
    case Control_kind::menu:
    case Control_kind::menu_item: return false;
    case Control_kind::picture:
    case Control_kind::text:
    case Control_kind::button:
    case Control_kind::graphic_button:
    case Control_kind::check:
    case Control_kind::option:
    case Control_kind::graphic_option:
    case Control_kind::combo:
    case Control_kind::list:
    case Control_kind::grid: return true;
    }
    return false;
}
}

const std::vector<std::string>& Main_window_tab_order()
{
    static const std::vector<std::string> order = build();
    return order;
}

void Set_main_window_tab_order()
{
    Form& main = Main_form();
    const std::vector<std::string>& order = Main_window_tab_order();
    for (const Control_entry& control : Main_window_controls())
        if (may_take_focus(control.kind) && std::find(order.begin(), order.end(), control.name) == order.end())
            main.set_tab_stop(control.name, false);
    int index = 0;
    for (const std::string& name : order) {
        main.set_tab_stop(name, name != beam_sketch);
        main.set_tab_index(name, index++);
    }
}
