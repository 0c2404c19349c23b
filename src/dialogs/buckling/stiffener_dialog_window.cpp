// The stiffener dialog on screen.
#include "dialogs/buckling/stiffener_dialog_window.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QString>
#include <algorithm>

#include "app/main_window_steel_commands.h"
#include "dialogs/buckling/stiffener_dialog_controls.h"
#include "dialogs/buckling/stiffener_dialog_form.h"
#include "platform/control_table.h"
#include "platform/invariant.h"
#include "platform/qt/qt_control_events.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_input_field.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/qt_window_placement.h"
#include "platform/qt/qt_windows.h"
#include "platform/twips.h"
#include "platform/windows.h"

namespace {
// Room left below the lowest control of the client area, twips.
constexpr double margin_below_controls = 120;

class Stiffener_dialog_window : public Qt_window {
public:
    Stiffener_dialog_window() : Qt_window(stiffener_dialog_name)
    {
        // A fixed single border and a title bar without system menu or buttons: OK is the way back.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        Build_controls(*this, Stiffener_dialog_controls());
        const struct {
            const char* control;
            void (*handler)();
        } clicks[] = {
            {"oendstiff0", oendstiff0_Click},       {"oendstiff1", oendstiff1_Click},
            {"cmd_webstiff0", cmd_webstiff0_Click}, {"cmd_webstiff1", cmd_webstiff1_Click},
            {"Picture", Picture_Click},             {"picsupport", picsupport_Click},
            {"Cmd_OK", Stiffener_cmd_OK_Click},
        };
        for (const auto& c : clicks)
            Connect_click(control(c.control), c.handler);
        for (int i = 0; i < 5; ++i)
            Connect_click(control(Control_name("Optspanweb", i)), [i] { Optspanweb_Click(i); });
        auto* spacing = qobject_cast<QLineEdit*>(&control("iweba"));
        Zolm_check(spacing != nullptr, "the spacing box is no text box");
        Input_field::Attach(*spacing, [](QLineEdit&) { return iweba_LostFocus(); }, Entry_step::green_selected,
                            Refused_text::shows_kept);
        Connect_key_press(*spacing, [](int16_t& key) { iweba_KeyPress(key); });
    }

    void form_activate() override { Stiffener_dialog_form_activate(); }

    // Each showing centres the dialog on the main window.
    void setVisible(bool visible) override
    {
        if (visible && !isVisible())
            Centre_on_main_window(*this);
        Qt_window::setVisible(visible);
    }

protected:
    // The outer height of 0.47 x the main window's leaves less than the capacity frame needs once a title
    // bar takes its share: the client area reaches at least the margin below the lowest control.
    void showEvent(QShowEvent* event) override
    {
        int lowest = 0;
        for (QWidget* c : client()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!c->isHidden())
                lowest = std::max(lowest, c->geometry().bottom() + 1);
        set_minimum_client_height(lowest + Twips_to_pixels(margin_below_controls, Screen_twips_per_pixel_x()));
        Qt_window::showEvent(event);
    }

    void closeEvent(QCloseEvent* event) override
    {
        // Once the main window is unloaded the program is ending and closes the windows still on screen.
        if (!Window_loaded(main_window_name)) {
            event->accept();
            return;
        }
        event->ignore();
        Stiffener_cmd_OK_Click();
    }

private:
    QWidget& control(const std::string& name)
    {
        auto* c = findChild<QWidget*>(QString::fromStdString(name));
        Zolm_check(c != nullptr, "the stiffener dialog without a control it wires");
        return *c;
    }
};
}

void Register_stiffener_dialog()
{
    Register_qt_window(stiffener_dialog_name, [] { return new Stiffener_dialog_window; });
}
