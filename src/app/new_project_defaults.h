// The example project the program starts with: two spans of 5 m on simple supports under uniform G and Q1
// loads, an HEA 200, and the defaults of every other section family. Start-up runs the beam part first;
// both run while `busy` is set, so the handlers their control settings fire return at once.
#pragma once
#include <string>
#include <vector>

// Project texts, spans and supports, calculation points, design situation, the uniform loads of G and Q1
// written into the load dialogs' fields (in the system's number format: the first recalculation reads the
// load lists back from them) and combination type 1. Settings of the defaults file are left alone.
void New_project_beam_defaults();

// Section family and table rows, welded, tube and general dimensions, lateral-torsional buckling off,
// per-span buckling and stiffener settings, the material and profile tables, the HEA list, the display of
// the current section and the buckling sketch. Returns the data files that were missing or short, for the
// start-up message.
[[nodiscard]] std::vector<std::string> New_project_steel_defaults();
