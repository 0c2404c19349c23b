// The windows on screen by name: each window registers how it is built, and the window service builds it
// when core code first asks for it by name (loaded hidden). A name nobody registered stays a recorded form.
#pragma once
#include <functional>
#include <string>

class Qt_window;

using Qt_window_builder = std::function<Qt_window*()>;

void Register_qt_window(const std::string& window_name, Qt_window_builder builder);
// Makes the window service build the registered windows.
void Install_qt_windows();
