// The beam part of the main window on screen: its click handlers connected, its text boxes made input
// fields that run the leave handlers, and the key handlers of the fields and the span-count options.
#pragma once

class Qt_window;

void Wire_beam_input(Qt_window& main);
