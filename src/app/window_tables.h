// Registers the control table of every window the program builds or writes to, under the window's name,
// and the load handler of each window that has one. The program, the benchmark and the test programs call
// it once at start: a window named without a table is then reported (see platform/unknown_names.h).
#pragma once

void Register_window_control_tables();
