// Where a window opens: centred on the main window, at the outer size its layout gave it in twips (its
// frame is known only once it is on the screen).
#pragma once

class QWidget;

// Centres `window`, registered under its objectName, on the main window while the main window is on the
// screen; false (the window stays where it is) otherwise.
bool Centre_on_main_window(QWidget& window);
