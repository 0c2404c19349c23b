// The Setup dialog's windows on screen.
#include "annex/setup_dialog_on_screen.h"

#include <QLineEdit>
#include <QShowEvent>

#include "annex/info_window_on_screen.h"
#include "annex/setup_dialog.h"
#include "annex/setup_dialog_controls.h"
#include "annex/setup_dialog_fields.h"
#include "platform/invariant.h"
#include "platform/qt/qt_control_events.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_input_field.h"
#include "platform/qt/qt_window_modality.h"
#include "platform/qt/qt_windows.h"

namespace {
// Builds the Setup dialog and its example window as Qt windows from their control tables. The
// dialog's constructor then wires each list and button named in `setup_handlers` to its core
// handler, and gives every input box the shared field behaviour plus Enter handling along the
// dialog's chain. Showing centres the dialog over the main window and the example window over its
// opener. Activation goes straight to the core `Form_Activate` handlers. `Register_setup_dialog`
// makes both windows creatable by name.
struct Wired_control {
    const char* name;
    void (*handler)();
};

// The lists run their handler when an item is chosen, by the user or from code.
const Wired_control setup_handlers[] = {
    {"Comb_country_annex", frm_Zolm_EC3_default::Comb_country_annex_Click},
    {"Comb_psi0_1", frm_Zolm_EC3_default::Comb_psi0_1_Click},
    {"Comb_psi0_2", frm_Zolm_EC3_default::Comb_psi0_2_Click},
    {"cbofyk", frm_Zolm_EC3_default::cbofyk_Click},
    {"Cmd_psi0", frm_Zolm_EC3_default::Cmd_psi0_Click},
    {"Cmd_user", frm_Zolm_EC3_default::Cmd_user_Click},
    {"Cmd_save", frm_Zolm_EC3_default::Cmd_save_Click},
    {"Cmd_ok", frm_Zolm_EC3_default::cmd_OK_Click},
    {"Opt_class_nor_1", frm_Zolm_EC3_default::Opt_class_nor_1_Click},
    {"Opt_class_nor_2_4", frm_Zolm_EC3_default::Opt_class_nor_2_4_Click},
    {"Opt_class1", frm_Zolm_EC3_default::Opt_class1_Click},
    {"Opt_class2", frm_Zolm_EC3_default::Opt_class2_Click},
    {"Opt_class3", frm_Zolm_EC3_default::Opt_class3_Click},
};

// Every name in the range, factor and chain tables must match a line edit built from the control
// table; a missing one stops at the check rather than crashing on a null pointer.
QLineEdit& box_of(QWidget& window, const char* name)
{
    auto* box = window.findChild<QLineEdit*>(name);
    Zolm_check(box != nullptr, "the Setup dialog without one of its input boxes");
    return *box;
}

// The seventeen boxes: the shared field behaviour with each box's reader and entry step, and Enter along
// the dialog's chain.
void wire_input_boxes(QWidget& window)
{
    // Capturing `range` by reference is sound because it refers into the static array behind
    // `Setup_range_boxes`, which outlives every lambda.
    for (const Setup_range_box& range : Setup_range_boxes())
        Input_field::Attach(
            box_of(window, range.box),
            [&range](QLineEdit&) { return frm_Zolm_EC3_default::Range_box_LostFocus(range); },
            range.entry_unless_busy ? Entry_step::green_selected_unless_busy : Entry_step::green_selected,
            Refused_text::shows_kept);
    // The factor boxes colour and select nothing while the program is busy.
    for (const User_factor_box& factor : User_factor_boxes()) {
        // The name pointer is copied out so the lambda captures it by value, not the loop variable
        // that ends with each pass.
        const char* name = factor.box;
        Input_field::Attach(
            box_of(window, name), [name](QLineEdit&) { return frm_Zolm_EC3_default::User_factor_box_LostFocus(name); },
            Entry_step::green_selected_unless_busy, Refused_text::shows_kept);
    }
    // The chain names the same five plus twelve boxes, so each box gets its key handler after its
    // field behaviour.
    for (const Setup_enter_step& step : Setup_enter_chain()) {
        const char* name = step.box;
        Connect_key_press(box_of(window, name),
                          [name](int16_t& key) { frm_Zolm_EC3_default::Setup_box_KeyPress(name, key); });
    }
}
}

Setup_dialog::Setup_dialog() : Qt_window(setup_window_name)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The controls must exist before the loop below looks them up by name.
    Build_controls(*this, Setup_dialog_controls());
    for (const Wired_control& wired : setup_handlers) {
        QObject* control = findChild<QObject*>(wired.name);
        Zolm_check(control != nullptr, "the Setup dialog without a control it wires");
        Connect_click(*control, wired.handler);
    }
    // This runs after `Build_controls`, which creates the boxes it looks up.
    wire_input_boxes(*this);
    // Placed when shown: the window service leaves it there rather than centring it on the screen.
    if (Main_window_on_screen())
        setProperty("zolm_placed", true);
}

void Setup_dialog::form_activate()
{
    frm_Zolm_EC3_default::Form_Activate();
}

void Setup_dialog::showEvent(QShowEvent* event)
{
    Qt_window::showEvent(event);
    // Only a show requested by the program centres the window; one coming from the window system
    // keeps where the user left it.
    if (event->spontaneous())
        return;
    // Without a main window on screen, the dialog stays where the window service placed it.
    if (const QWidget* main = Main_window_on_screen())
        Centre_over(*this, *main);
}

Setup_example_window::Setup_example_window() : Qt_window(example_window_name)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    Build_controls(*this, Example_window_controls());
}

void Setup_example_window::form_activate()
{
    frm_B_info_ULS::Form_Activate();
}

void Setup_example_window::showEvent(QShowEvent* event)
{
    Qt_window::showEvent(event);
    if (event->spontaneous())
        return;
    Centre_over_opener(*this);
    // Resizing is allowed only after centring, so the centring uses the designed size.
    Let_user_resize(*this);
}

void Register_setup_dialog()
{
    // Each factory builds a new window, so every load after an unload starts from the control
    // table again.
    Register_qt_window(setup_window_name, [] { return new Setup_dialog; });
    Register_qt_window(example_window_name, [] { return new Setup_example_window; });
}
