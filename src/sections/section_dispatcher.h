// The entry of the section library: computes the current section of the chosen family (section_type) and
// hands its self-weight to the analysis.
#pragma once
#include <cstdint>

// Computes the current section of section_type by the family's steps (loader or plate properties, steel
// strength, effective modulus, class and resistance, self-weight); unticks the main window's lateral-
// torsional buckling box for the closed families. sec_valid is false afterwards when the section cannot be
// verified (a zero table row, plates that form no section, a zero yield strength, a plate too thick for the
// material table, a class 4 tube, or a family the program cannot compute); the spans are then not
// verifiable. sec_stiffness_known says whether the beam can still be analysed with it: false for a table row
// or plates that form no section, a table that was not read whole, a section below the physical sizes and an
// unknown family; sec_unverified_reason says why a section of known stiffness is not verifiable.
// `span` (1..5) selects only the slot of self_weight_span that is filled.
void Calc_section(int16_t span);
// Calc_section for the spans 1 to span_count, then Display_section once.
void Calc_section_all_spans();
// Shows the current section in the dialog of section_type: its dimension procedure, then its property
// procedure; the dialog is loaded hidden when it is not open. A family without display procedures shows
// nothing.
void Display_section();
// self_weight_span(span) := sec_mass / 100 (kg/m to kN/m, 100 kg/m counted as 1 kN/m); spans 1..5 only.
void Store_self_weight(int16_t span);
