// The check of a whole project record before any of it is read: a record that the program could not have
// written, or whose values would index past the model's arrays or its lists, reach the analysis as NaN, or
// give a singular stiffness matrix or zero factors, is refused as a whole, so that a failed open never
// leaves a mixed project.
#pragma once
#include <optional>

#include "files/project_record.h"

// Nothing when every field the readers take is usable; else the part whose reader takes the first refused
// field (the model part's fields are checked first).
// Model part: every single a number; language "Eng" or "Nor"; 1 to 5 spans, each 0.001 to 1000 m long or 0
// (a length the user must type again); support codes "F", "R" or "I";
// one of the seven annex codes, and the class of that annex within its list (Swedish, Finnish, Danish 1 to
// 3, Norwegian 1 to 2); design situation "610a" or "610b"; combination type 1 or 2; psi0 indexes 0 to 8;
// the twelve user load factors above 0.01 whatever the annex; every load count within its grid's rows (5,
// 10, 10, 6) and the span number of every counted load 1 to 5 (a G or Q1 single rounded half to even; a
// span beyond the record's span count is left to the reading, which reports it as the load dialogs do).
// Steel part: every single a number; a section type of a family; its table rows within the rows of their
// lists and its subtype within its family; the buckling-length options 1 to 5 and the restraint counts 0 to
// 6 of spans 1 to span_count; whatever the annex and the grade, fy 50 to 2000 N/mm2, E at least 1000 N/mm2,
// eta 1.0 to 1.2, gamma_M0 and gamma_M1 0.5 to 1.5 (the bounds of the Setup dialog's fields, both
// included); the elastic-design flag -1 or 0; the load level 1 to 4 (any for a general section, whose
// level the reader replaces by the centroid).
[[nodiscard]] std::optional<Project_part> Refused_project_part(const Project_record& record);
