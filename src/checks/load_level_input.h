// Making the load-level input available in the buckling dialog and on the main window once the load level
// can matter for the span shown: a span with transverse load and a flange that is checked for buckling
// (not continuously restrained; a flange held at points is checked per segment, with the load height).
#pragma once

// When the span carries transverse load and at least one of its flanges is not continuously restrained:
// enables the dialog's four load-level options and selects the one of
// `load_level_option`, leaving the focus where it is (the general section keeps them disabled and its level
// becomes the centroid, 2), shows that level's picture and the load-level summary on the main window.
// Otherwise it changes nothing. It never disables anything: the dialog's handlers do that.
void Enable_load_level_input(int span);
