// The buckling dialog on screen.
#include "dialogs/buckling/buckling_dialog_window.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QString>
#include <algorithm>

#include "dialogs/buckling/buckling_dialog_controls.h"
#include "dialogs/buckling/buckling_dialog_form.h"
#include "dialogs/buckling/buckling_input_handlers.h"
#include "dialogs/buckling/buckling_span_selector.h"
#include "platform/control_table.h"
#include "platform/invariant.h"
#include "platform/qt/qt_control_events.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_input_field.h"
#include "platform/qt/qt_window_placement.h"
#include "platform/qt/qt_windows.h"
#include "platform/twips.h"
#include "platform/windows.h"

namespace {
// Room left below the lowest control of the client area, twips.
constexpr double margin_below_controls = 120;
}

Buckling_dialog_window::Buckling_dialog_window() : Qt_window(buckling_dialog_name)
{
    // A fixed single border and a title bar without system menu or buttons: OK is the way back.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The controls must exist before the wiring below, because every lookup by name is checked and
    // each missing control fails that check.
    Build_controls(*this, Buckling_dialog_controls());

    // Single controls (buttons, lists and the explanatory pictures), each wired to a handler that
    // takes no argument.
    const struct {
        const char* control;
        void (*handler)();
    } clicks[] = {
        {"Cmd_picvipping", Cmd_picvipping_Click},
        {"Cmd_restraint", Cmd_restraint_Click},
        {"Cmd_pic_cvalues", Cmd_pic_cvalues_Click},
        {"picvipping", picvipping_Click},
        {"piclateralrestraint", piclateralrestraint_Click},
        {"piccfactor", piccfactor_Click},
        {"Cmdok", Buckling_dialog_ok},
        {"Cbo_bot", Cbo_bot_Click},
        {"cbo_top", cbo_top_Click},
        {"Cmd_bot_novipp", Cmd_bot_novipp_Click},
        {"Cmd_top_novipp", Cmd_top_novipp_Click},
        {"latbuckl5_bot", latbuckl5_bot_Click},
        {"latbuckl5_top", latbuckl5_top_Click},
        {"load1_level", load1_level_Click},
        {"loadl2", loadl2_Click},
        {"loadl3", loadl3_Click},
        {"loadl4", loadl4_Click},
        {"Cfactor", Cfactor_Click},
    };
    for (const auto& c : clicks)
        connect_click(c.control, c.handler);
    // Control arrays, whose elements are named by Control_name(array, i) for i from 0 to count −
    // 1; Optspanbuck, for example, gives five elements, 0 to 4.
    const struct {
        const char* array;
        int count;
        void (*handler)(int index);
    } arrays[] = {{"Optspanbuck", 5, Optspanbuck_Click},
                  {"latbuckl_bot", 4, latbuckl_bot_Click},
                  {"latbuckl_top", 4, latbuckl_top_Click},
                  {"Opt_mom", 2, Opt_mom_Click}};
    for (const auto& a : arrays)
        for (int i = 0; i < a.count; ++i) {
            QObject* element = findChild<QObject*>(QString::fromStdString(Control_name(a.array, i)));
            Zolm_check(element != nullptr, "the buckling dialog without an element of a control array");
            // The handler and the index are captured by value, so each element reports its own
            // index: the third span button calls Optspanbuck_Click(2).
            Connect_click(*element, [handler = a.handler, i] { handler(i); });
        }
    attach_input_fields();
}

void Buckling_dialog_window::attach_input_fields()
{
    // The typed-k boxes and the distance box, each read by its LostFocus reader; the distance box
    // takes Entry_step::green_only and the k boxes green_selected.
    const struct {
        const char* box;
        bool (*reader)();
        Entry_step entry;
    } fields[] = {{"ik_bot", ik_bot_LostFocus, Entry_step::green_selected},
                  {"ik_top", ik_top_LostFocus, Entry_step::green_selected},
                  {"Txt_zdist", Txt_zdist_LostFocus, Entry_step::green_only}};
    for (const auto& f : fields)
        Input_field::Attach(line_edit(f.box), [reader = f.reader](QLineEdit&) { return reader(); }, f.entry,
                            Refused_text::shows_kept);
    // The C1 to C3 boxes of both flanges are also input fields. In addition, C_box_KeyPress sees
    // each key, which it gets by reference and so may change.
    for (C_box box : {C_box::c1_bot, C_box::c2_bot, C_box::c3_bot, C_box::c1_top, C_box::c2_top, C_box::c3_top}) {
        QLineEdit& edit = line_edit(C_box_name(box));
        Input_field::Attach(edit, [box](QLineEdit&) { return C_box_LostFocus(box); }, Entry_step::green_selected,
                            Refused_text::shows_kept);
        Connect_key_press(edit, [box](int16_t& key) { C_box_KeyPress(box, key); });
    }
    // Mb,Rd is the check's result: shown, never typed, and no stop of the focus.
    for (const Buckling_flange_controls* flange : {&bottom_flange_controls, &top_flange_controls}) {
        // c_boxes[3] is the fourth row of each flange, the "Mdby=" box of the layout.
        QLineEdit& capacity = line_edit(flange->c_boxes[3]);
        capacity.setReadOnly(true);
        capacity.setFocusPolicy(Qt::NoFocus);
    }
}

QLineEdit& Buckling_dialog_window::line_edit(const char* name)
{
    // Looked up by object name among all descendants, then checked before it is dereferenced.
    auto* edit = findChild<QLineEdit*>(QString::fromLatin1(name));
    Zolm_check(edit != nullptr, "the buckling dialog without one of its input fields");
    return *edit;
}

void Buckling_dialog_window::connect_click(const std::string& control, void (*handler)())
{
    QObject* c = findChild<QObject*>(QString::fromStdString(control));
    Zolm_check(c != nullptr, "the buckling dialog without a control it wires");
    Connect_click(*c, handler);
}

void Buckling_dialog_window::form_activate()
{
    Buckling_dialog_form_activate();
}

void Buckling_dialog_window::setVisible(bool visible)
{
    // Centring happens only when a hidden dialog is shown, so a repeated setVisible(true) on a
    // shown dialog leaves it where it is.
    if (visible && !isVisible())
        Centre_on_main_window(*this);
    Qt_window::setVisible(visible);
}

void Buckling_dialog_window::showEvent(QShowEvent* event)
{
    // The minimum client height is set before the base class shows the window, so the first frame
    // already has room for every visible control.
    keep_lowest_control_in_view();
    Qt_window::showEvent(event);
}

// The outer height of the layout leaves less than the frames need once a title bar takes its share: the
// client area reaches at least the margin below the lowest control.
void Buckling_dialog_window::keep_lowest_control_in_view()
{
    int lowest = 0;
    // Only the client area's direct children that are not hidden count. geometry().bottom() is
    // inclusive, hence the + 1: a control at y = 500 with height 40 gives 539 + 1 = 540. With 15
    // twips per pixel the 120-twip margin adds 8 pixels, so the minimum is 548.
    for (QWidget* control : client()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!control->isHidden())
            lowest = std::max(lowest, control->geometry().bottom() + 1);
    set_minimum_client_height(lowest + Twips_to_pixels(margin_below_controls, Screen_twips_per_pixel_x()));
}

void Buckling_dialog_window::closeEvent(QCloseEvent* event)
{
    // Once the main window is unloaded the program is ending and closes the windows still on screen.
    if (!Window_loaded(main_window_name)) {
        // The close is accepted only once the main window is no longer loaded.
        event->accept();
        return;
    }
    // Ignoring the event keeps the window open here; Buckling_dialog_ok then hides and unloads it
    // the same way the OK button does.
    event->ignore();
    Buckling_dialog_ok();
}

void Register_buckling_dialog()
{
    // The window service gets a factory that builds a new Buckling_dialog_window on each call.
    Register_qt_window(buckling_dialog_name, [] { return new Buckling_dialog_window; });
}
