// The table-pick dialog on screen: controls from the table, the core's handlers wired to them.
#include "dialogs/sections/table_pick_window.h"

#include <QMouseEvent>

#include "platform/qt/qt_control_events.h"
#include "platform/qt/qt_windows.h"
#include "platform/twips.h"
#include "platform/windows.h"

Table_pick_window::Table_pick_window(const Table_pick_family& family)
    : Section_dialog_window(family.dialog), family_(family)
{
    const Table_pick_family* f = &family_;
    Connect_click(control("Cbo"), [f] { Table_pick_Cbo_Click(*f); });
    Connect_click(control("Command1"), [f] { Table_pick_Command1_Click(*f); });
    for (size_t i = 0; i < family.subtypes.size(); ++i) {
        const auto subtype = static_cast<int16_t>(i + 1);
        Connect_click(control(family.subtypes[i].option), [f, subtype] { Table_pick_subtype_Click(*f, subtype); });
    }
    if (family.turned_drawing)
        Connect_click(control("cbuttbucklingy"), [f] { Table_pick_cbuttbucklingy_Click(*f); });
    if (family.corner_radius_tip) {
        for (const char* name : {"str", "pic2"}) {
            auto& widget = static_cast<QWidget&>(control(name));
            widget.setMouseTracking(true);
            widget.installEventFilter(this);
        }
    }
}

void Table_pick_window::activate()
{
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
        return Section_dialog_window::eventFilter(watched, event);
    const QPointF at = static_cast<QMouseEvent*>(event)->position();
    if (watched->objectName() == "str") {
        const double tpp = Screen_twips_per_pixel_x();
        Table_pick_str_MouseMove(family_, Pixels_to_twips(at.x(), tpp), Pixels_to_twips(at.y(), tpp));
        return true;
    }
    auto* free_area = qobject_cast<QWidget*>(watched);
    if (free_area && watched->objectName() == "pic2" && !free_area->childAt(at.toPoint()))
        Table_pick_pic2_MouseMove(family_);
    return Section_dialog_window::eventFilter(watched, event);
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
