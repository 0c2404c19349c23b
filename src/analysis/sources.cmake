# Files of this folder: core (no Qt) and windows. Paths are relative to src/.
list(APPEND ZOLM_CORE_SOURCES
  analysis/annex_layout.cpp
  analysis/beam_supports.cpp
  analysis/calc_points.cpp
  analysis/factored_superposition.cpp
  analysis/load_combinations.cpp
  analysis/load_case_deflection.cpp
  analysis/load_factors.cpp
  analysis/load_part_forces.cpp
  analysis/message_catalogue.cpp
  analysis/recalculation.cpp
  analysis/resistance_factors.cpp
  analysis/scratch_failure_message.cpp
  analysis/scratch_files.cpp
  analysis/span_end_forces.cpp
  analysis/stiffness_solver.cpp
)
list(APPEND ZOLM_UI_SOURCES
)
