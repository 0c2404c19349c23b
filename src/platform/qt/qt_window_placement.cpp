// Placing a window on the main window.
#include "platform/qt/qt_window_placement.h"

#include <QWidget>
#include <string>

#include "platform/qt/qt_form.h"
#include "platform/qt/qt_window.h"
#include "platform/twips.h"
#include "platform/windows.h"

// Returns false and leaves the window where it is while the main window is not loaded or is
// hidden, so a caller can fall back to another placement.
bool Centre_on_main_window(QWidget& window)
{
    if (!Window_loaded(main_window_name))
        return false;
    auto* main_form = dynamic_cast<Qt_form*>(&Main_form());
    const QWidget* main = main_form ? main_form->window() : nullptr;
    if (!main || !main->isVisible())
        return false;
    // The outer size the layout gave the window, in whole pixels.
    const std::string name = window.objectName().toStdString();
    const Form& self = Window(name);
    const double tpp = Screen_twips_per_pixel_x();
    // The outer size is read from the Form's twips layout rather than from the window's frame, and
    // both sides convert with the horizontal twips-per-pixel ratio.
    const QSize outer(Twips_to_pixels(self.width(name), tpp), Twips_to_pixels(self.height(name), tpp));
    const QRect main_frame = main->frameGeometry();
    // With a main frame at x 100 and 800 wide and a window 400 wide, the left edge is 100 + (800 -
    // 400) / 2 = 300; a window wider than the main window gets a negative offset and overhangs it
    // equally on both sides.
    window.move(main_frame.x() + (main_frame.width() - outer.width()) / 2,
                main_frame.y() + (main_frame.height() - outer.height()) / 2);
    return true;
}
