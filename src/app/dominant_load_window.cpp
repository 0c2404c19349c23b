// The window of the dominant load on screen.
#include "app/dominant_load_window.h"

#include "app/beam_input_windows.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/qt_windows.h"

void Register_dominant_load_window()
{
    Register_qt_window(dominant_load_window_name, [] {
        auto* window = new Qt_window(dominant_load_window_name);
        // A fixed border with the close box, which is the way out: its OK does nothing.
        window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint);
        Build_controls(*window, Dominant_load_window_controls());
        Place_widget_twips(*window, 0, 0, dominant_load_window_width, dominant_load_window_height);
        return window;
    });
}
