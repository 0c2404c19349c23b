// The utilisation labels of the main window: per span its number, the governing bending and shear
// utilisations with the positions of their points, and the buckling utilisation of each flange.
#pragma once

// Empties the seven label arrays of spans 1 to 5 and disables the detailed-results and grid buttons.
void Clear_check_labels();
// Fills the labels of spans 1 to readback_span_count from the check results: green below 1.0, dark red
// from 1.0 on the unrounded value; a span that could not be verified shows "n/v" in dark red.
void Show_check_results();

// The valid-diagram table of the buckling check: shown when Check_vipping is ticked, with one column (span
// number and diagram label) per span of the beam, the columns sharing the row up to the table's button;
// otherwise its "N/A" label alone.
void Show_diagram_label_columns();
