// The About box on screen: the program's title, version and purpose over pictures of our own drawing.
// Registered with the window service under `frm_Zolm_EC3_about`; its texts come from About_box_load.
#pragma once
#include "platform/qt/qt_window.h"

class About_box : public Qt_window {
    Q_OBJECT
public:
    About_box();
};

void Register_about_box();
