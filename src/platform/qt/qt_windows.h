// The windows on screen by name: each window registers how it is built (from its control table), and the
// window service builds it when core code first asks for it by name (loaded hidden). A window nobody
// registered is the recorded form of its table.
#pragma once
#include <functional>
#include <string>

class Qt_window;

using Qt_window_builder = std::function<Qt_window*()>;

// A builder registered again replaces the first; an empty one removes it (the window is then recorded).
void Register_qt_window(const std::string& window_name, Qt_window_builder builder);
// Makes the window service build the registered windows.
void Install_qt_windows();
// Forgets every builder: each window is recorded again, as before any was registered (tests start clean).
void Forget_qt_windows();
