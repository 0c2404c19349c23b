// SIGTERM, SIGINT and SIGHUP end the program the way closing its main window does, so that the scratch
// folder is removed. The handler only writes one byte into a pipe, which is all that may safely be done
// inside a signal handler; the window side watches the pipe's reading end and ends the program from its
// event loop. The handler serves once: a second signal takes its default action and ends a program that
// no longer responds at once (its scratch folder is then removed by the next start).
#pragma once

// Installs the handlers; returns the reading end of the pipe to watch (non-blocking; one byte per signal,
// the signal's number), or -1 when the pipe cannot be made (the signals then keep their default action).
[[nodiscard]] int Install_termination_signals();
// Reads what the pipe holds; true when a termination signal has arrived since the last call.
[[nodiscard]] bool Take_termination_signals(int read_end);
