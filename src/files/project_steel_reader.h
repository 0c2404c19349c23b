// Opening a project, its second half: the steel, buckling and stiffener options and the section of a
// project record taken into the model and the steel part of the main window.
#pragma once
#include <cstddef>

#include "files/project_record.h"

// Takes the steel part of a record that Refused_project_part has passed, after Read_project_model_part
// (`busy` stays set; every control is set with its click handlers blocked). Replaces the steel grade and
// fy, the design options, the annex's user partial factors and E, the buckling and stiffener input of
// spans 1..span_count, the section type and the selection or dimensions of that family alone (every other
// family keeps its own), and the options of the rectangular tubes and hat-shaped boxes. A grade the
// material table does not hold at the stored index with the stored fy opens as the user-defined grade with
// that fy, so the project keeps the design strength it was saved with. The general section takes its
// moduli and class option only from a record that carries them (files of its first layout keep the
// current ones); the welded box takes its weld option. The main window shows the design options, the
// buckling summary (or "N/A" while the check is off), the grade and fy ("#00") and the buckling sketch.
void Read_project_steel_part(const Project_record& record);

// Whether the reader takes typed C factor `factor` (1 to 3) of span s's top or bottom flange from the record:
// where the factors were typed for that flange, C3 for the singly symmetric I alone; the others keep the
// model's.
[[nodiscard]] bool Typed_c_factor_read(const Project_record& record, int s, bool top_flange, int factor);
// The section input that the reader takes from dimension slot index k (slot k + 1), or nullptr where it takes
// none: a slot the record's family does not use, a spare slot, or a general section's moduli in a file of
// its first layout.
[[nodiscard]] float* Dimension_slot_read(const Project_record& record, size_t k);
