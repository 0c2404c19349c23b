// The pictures of the buckling input and its neighbours, registered by the names of the controls that show
// them: the buckling-length buttons of both flanges, the load levels (also the main window's load-level
// pictures), the continuous-restraint buttons, the information buttons and the three explanatory pictures
// of the buckling dialog; the stiffener dialog's buttons and picture; the main window's picture buttons.
// None carries words, so both languages show the same pictures.
#pragma once

// Registers every picture of the group by name with its size in twips; again, it registers nothing new.
void Register_buckling_pictures();
