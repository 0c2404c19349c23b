// The code check of the whole beam: reads every combination back from the scratch files, checks lateral-
// torsional buckling and the section of every span, keeps per span the governing utilisations with their
// combinations, points and segments, and shows them in the main window.
#pragma once

void Code_check_all();
