// The window side of the termination signals: their pipe is watched by the event loop, and a signal ends
// the event loops (a message box open at the time included) so that main() closes the main window as the
// user's close box would.
#pragma once

// `read_end` from Install_termination_signals; nothing happens for -1. Needs the QApplication.
void Watch_termination_signals(int read_end);
// A signal has arrived. One that arrives while a message box of the start-up is open ends that box's
// loop before the main loop runs: main() then does not start the main loop at all.
[[nodiscard]] bool Termination_requested();
