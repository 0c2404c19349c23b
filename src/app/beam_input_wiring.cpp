// Wiring of the main window's beam input.
#include "app/beam_input_wiring.h"

#include <QLineEdit>
#include <string>

#include "app/beam_input_handlers.h"
#include "input/beam_field_keys.h"
#include "model/model.h"
#include "platform/invariant.h"
#include "platform/qt/qt_control_events.h"
#include "platform/qt/qt_input_field.h"
#include "platform/qt/qt_window.h"
#include "platform/windows.h"

namespace {
template <typename Widget>
Widget& control_of(Qt_window& window, const std::string& name)
{
    auto* control = window.findChild<Widget*>(QString::fromStdString(name));
    Zolm_check(control != nullptr, "a beam input control the main window does not have");
    return *control;
}

// Whether span box `index` keeps its refusal after it was left. A refused box has the focus (the reading
// gives it back to the box it refuses), which may be another box than the one left: that one then
// counts as edited, so that leaving it reads it again.
bool span_box_accepted(Qt_window& window, int16_t index)
{
    Txtfelt_LostFocus(index);
    if (!span_input_error)
        return true;
    const std::string left = Control_name("Txtfelt", index);
    const std::string refused = Main_form().focused_control();
    if (refused == left)
        return false;
    for (int i = 0; i < max_spans; ++i)
        if (refused == Control_name("Txtfelt", i))
            if (Input_field* field = Input_field::of(control_of<QLineEdit>(window, refused)))
                field->mark_edited();
    return true;
}
}

void Wire_beam_input(Qt_window& main)
{
    for (const Main_window_command& command : Beam_input_commands())
        Connect_click(control_of<QObject>(main, command.control), command.handler);

    Connect_key_press(control_of<QWidget>(main, "lst_opplegg_start"), lst_opplegg_start_KeyPress);
    Connect_key_press(control_of<QWidget>(main, "lst_opplegg_end"), lst_opplegg_end_KeyPress);
    Connect_lost_focus(control_of<QWidget>(main, "lst_opplegg_start"), lst_opplegg_start_LostFocus);
    Connect_lost_focus(control_of<QWidget>(main, "lst_opplegg_end"), lst_opplegg_end_LostFocus);
    Connect_press_outside(control_of<QWidget>(main, "lst_opplegg_start"), lst_opplegg_start_LostFocus);
    Connect_press_outside(control_of<QWidget>(main, "lst_opplegg_end"), lst_opplegg_end_LostFocus);

    QLineEdit& project = control_of<QLineEdit>(main, "txtprosjekt");
    Input_field::Attach(
        project, [](QLineEdit&) { txtprosjekt_LostFocus(); return true; }, Entry_step::green_selected_unless_busy);
    Connect_key_press(project, txtprosjekt_KeyPress);
    QLineEdit& identification = control_of<QLineEdit>(main, "txtid");
    Input_field::Attach(
        identification, [](QLineEdit&) { txtid_LostFocus(); return true; }, Entry_step::green_selected_unless_busy);
    Connect_key_press(identification, txtid_KeyPress);

    QLineEdit& first_box = control_of<QLineEdit>(main, Control_name("Txtfelt", 0));
    for (int16_t i = 0; i < max_spans; ++i) {
        QLineEdit& box = control_of<QLineEdit>(main, Control_name("Txtfelt", i));
        Input_field::Attach(
            box, [&main, i](QLineEdit&) { return span_box_accepted(main, i); }, Entry_step::green_selected_unless_busy);
        Connect_key_press(box, [i](int16_t& key) { Txtfelt_KeyPress(i, key); });

        Connect_key_press(control_of<QWidget>(main, Control_name("Optfelt", i)), [i, &first_box](int16_t& key) {
            const int16_t typed = key;
            Optfelt_KeyPress(i, key);
            if (!Key_goes_to_first_span_box(typed))
                return;
            // The digit stands in the box as if typed there: read when the box is left, and the next digit
            // the user types in the box comes after it.
            if (Input_field* field = Input_field::of(first_box))
                field->mark_edited();
            first_box.deselect();
            first_box.end(false);
        });
    }
}
