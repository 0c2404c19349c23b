// The table-pick dialog on screen: controls from the table, the core's handlers wired to them.
#include "dialogs/sections/table_pick_window.h"

#include <QApplication>
#include <QMouseEvent>

#include "platform/control_table.h"
#include "platform/invariant.h"
#include "platform/qt/qt_control_events.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_windows.h"
#include "platform/twips.h"
#include "platform/windows.h"

namespace {
QObject& child(Qt_window& window, const char* name)
{
    auto* control = window.findChild<QObject*>(name);
    Zolm_check(control != nullptr, "a table-pick control the dialog's table does not have");
    return *control;
}

QWidget* shown_main_window()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == main_window_name && window->isVisible())
            return window;
    return nullptr;
}
}

Table_pick_window::Table_pick_window(const Table_pick_family& family)
    : Qt_window(family.dialog), family_(family)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const Control_table* table = Control_table_of(family.dialog);
    Zolm_check(table != nullptr, "a table-pick dialog without its control table");
    Build_controls(*this, *table);

    const Table_pick_family* f = &family_;
    Connect_click(child(*this, "Cbo"), [f] { Table_pick_Cbo_Click(*f); });
    Connect_click(child(*this, "Command1"), [f] { Table_pick_Command1_Click(*f); });
    for (size_t i = 0; i < family.subtypes.size(); ++i) {
        const auto subtype = static_cast<int16_t>(i + 1);
        Connect_click(child(*this, family.subtypes[i].option), [f, subtype] { Table_pick_subtype_Click(*f, subtype); });
    }
    if (family.turned_drawing)
        Connect_click(child(*this, "cbuttbucklingy"), [f] { Table_pick_cbuttbucklingy_Click(*f); });
    if (family.corner_radius_tip) {
        for (const char* name : {"str", "pic2"}) {
            auto& widget = static_cast<QWidget&>(child(*this, name));
            widget.setMouseTracking(true);
            widget.installEventFilter(this);
        }
    }
}

// Centred once it has its outer size, which the window service gives it as it shows it.
void Table_pick_window::form_activate()
{
    if (!centred_) {
        centred_ = true;
        if (const QWidget* owner = shown_main_window()) {
            QRect frame = frameGeometry();
            frame.moveCenter(owner->frameGeometry().center());
            move(frame.topLeft());
        }
    }
    Table_pick_Form_Activate(family_);
    fit_capacity_frame();
}

// The outer height leaves the title bar and border to the window system: where the capacity frame would end
// below the client area, the window grows to hold it and 120 twips under it.
void Table_pick_window::fit_capacity_frame()
{
    Form& dialog = Window(family_.dialog);
    const double tpp = Screen_twips_per_pixel_x();
    const double frame = Pixels_to_twips(frameGeometry().height() - geometry().height(), tpp);
    const double client = dialog.height(family_.dialog) - frame;
    const double bottom = dialog.top("fr4") + dialog.height("fr4");
    if (bottom > client)
        dialog.set_height(family_.dialog, bottom + 120 + frame);
}

// A pointer move belongs to the control under the pointer alone: the label `str` keeps its moves from the
// picture box that holds it, and the picture box acts only on its free area.
bool Table_pick_window::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseMove)
        return Qt_window::eventFilter(watched, event);
    const QPointF at = static_cast<QMouseEvent*>(event)->position();
    if (watched->objectName() == "str") {
        const double tpp = Screen_twips_per_pixel_x();
        Table_pick_str_MouseMove(family_, Pixels_to_twips(at.x(), tpp), Pixels_to_twips(at.y(), tpp));
        return true;
    }
    auto* free_area = qobject_cast<QWidget*>(watched);
    if (free_area && watched->objectName() == "pic2" && !free_area->childAt(at.toPoint()))
        Table_pick_pic2_MouseMove(family_);
    return Qt_window::eventFilter(watched, event);
}

void Register_table_pick_dialogs()
{
    for (const Table_pick_family& family : Table_pick_families())
        Register_qt_window(family.dialog, [&family] { return new Table_pick_window(family); });
}

void Register_profile_dialogs()
{
    for (const Table_pick_family& family : Profile_pick_families())
        Register_qt_window(family.dialog, [&family] { return new Table_pick_window(family); });
}
