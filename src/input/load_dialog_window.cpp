// The load dialogs on screen.
#include "input/load_dialog_window.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QString>

#include "input/load_clearing.h"
#include "input/load_dialog_commands.h"
#include "input/load_dialog_controls.h"
#include "input/load_dialog_form.h"
#include "input/load_field_rules.h"
#include "input/load_key_navigation.h"
#include "input/opened_load_values.h"
#include "platform/control_table.h"
#include "platform/invariant.h"
#include "platform/qt/qt_colors.h"
#include "platform/qt/qt_control_events.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_input_field.h"
#include "platform/qt/qt_window_placement.h"
#include "platform/qt/qt_windows.h"
#include "platform/windows.h"

namespace {
const Control_table& controls_of(Load_case load_case)
{
    switch (load_case) {
    case Load_case::g: return G_load_dialog_controls();
    case Load_case::q1: return Q1_load_dialog_controls();
    case Load_case::q2: return Q2_load_dialog_controls();
    }
    Zolm_check(false, "an unknown load case");
    return G_load_dialog_controls();
}

void clear_loads(Load_case load_case)
{
    switch (load_case) {
    case Load_case::g: Clear_loads_g(); return;
    case Load_case::q1: Clear_loads_q1(); return;
    case Load_case::q2: Clear_loads_q2(); return;
    }
}
}

Load_dialog_window::Load_dialog_window(Load_case load_case)
    : Qt_window(Load_dialog_of(load_case).window_name), load_case_(load_case)
{
    // A fixed single border and a title bar without system menu or buttons: OK is the way back.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Build_controls(*this, controls_of(load_case));

    const Load_dialog& dialog = Load_dialog_of(load_case);
    for (const Load_kind kind : {Load_kind::uniform, Load_kind::trapezoid, Load_kind::moment, Load_kind::point})
        wire_grid(dialog.grid(kind));
    auto button = [this](const std::string& name) -> QObject& {
        QObject* control = findChild<QObject*>(QString::fromStdString(name));
        Zolm_check(control != nullptr, "a load dialog without its button");
        return *control;
    };
    Connect_click(button(dialog.ok_button), [load_case] { Load_dialog_ok(load_case); });
    Connect_click(button(dialog.clear_button), [load_case] { clear_loads(load_case); });
}

void Load_dialog_window::wire_grid(const Load_grid& grid)
{
    const Load_case load_case = load_case_;
    const Load_kind kind = grid.kind;
    const int value_columns = static_cast<int>(grid.value_columns.size());
    for (int row = 0; row < grid.rows; ++row) {
        // Column -1 is the span field.
        for (int column = -1; column < value_columns; ++column) {
            const std::string name = column < 0 ? grid.span_field(row) : grid.value_field(column, row);
            auto* field = findChild<QLineEdit*>(QString::fromStdString(name));
            Zolm_check(field != nullptr, "a load grid field the window does not have");
            // The rule leaves an accepted field white and a refused one green.
            Input_field::Attach(*field, [load_case, kind, column, row](QLineEdit& edit) {
                if (column < 0)
                    Load_span_field_lost_focus(load_case, kind, row);
                else
                    Load_value_field_lost_focus(load_case, kind, column, row);
                return Back_color_of(edit) == color_white;
            });
            Connect_key_press(*field, [load_case, kind, column, row](int16_t& key) {
                Load_field_key_press(load_case, kind, column, row, key);
            });
            // Only the user's own change of the text (a key, a paste, a cut) counts: moving through the
            // field, selecting and copying leave the value Open read into it.
            QObject::connect(field, &QLineEdit::textEdited, this,
                             [load_case, name] { Forget_opened_load_value(load_case, name); });
            if (column < 0)
                QObject::connect(field, &QLineEdit::textChanged, this,
                                 [load_case, kind, row] { Load_span_field_changed(load_case, kind, row); });
        }
    }
}

void Load_dialog_window::form_activate()
{
    Load_dialog_form_activate(load_case_);
}

void Load_dialog_window::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        if (!placed_)
            placed_ = Centre_on_main_window(*this);
        Load_dialog_form_activate(load_case_);
    }
    Qt_window::setVisible(visible);
}

void Load_dialog_window::closeEvent(QCloseEvent* event)
{
    // Once the main window is unloaded the program is ending and closes the windows still on screen: the
    // dialog closes with it and reads nothing (a reading would load a main window again, and a refused row
    // would keep the program from ending).
    if (!Window_loaded(main_window_name)) {
        event->accept();
        return;
    }
    // The window stays loaded: a close request reads the loads as OK does, and hides the window only when
    // they are valid.
    event->ignore();
    Load_dialog_ok(load_case_);
}

void Register_load_dialogs()
{
    for (const Load_case load_case : {Load_case::g, Load_case::q1, Load_case::q2})
        Register_qt_window(Load_dialog_of(load_case).window_name,
                           [load_case] { return new Load_dialog_window(load_case); });
}
