// The national load factors: psi0 of the variable loads, the safety-class factor of each annex and the nine
// factors of G, Q1 and Q2 (serviceability, EN 1990 expressions 6.10a and 6.10b), with their main-window labels.
#pragma once

// Reads the annex settings and writes psi0, the class factors, the nine load factors and the labels of the
// psi0 and class frames of the main window. A class number, psi0 index or annex code outside its table
// leaves what it would set unchanged (the user-defined annex "Use" keeps its factors untouched).
void Set_load_factors();
