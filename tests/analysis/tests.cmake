# Test files of this folder: headless and windows. Paths are relative to tests/.
list(APPEND ZOLM_CORE_TESTS
  analysis/annex_layout_test.cpp
  analysis/analysis_test_beam.cpp
  analysis/beam_supports_test.cpp
  analysis/calc_points_test.cpp
  analysis/continuous_beam_cases.cpp
  analysis/continuous_beam_reference.cpp
  analysis/continuous_beam_test.cpp
  analysis/extreme_values_test.cpp
  analysis/factored_superposition_test.cpp
  analysis/load_case_deflection_test.cpp
  analysis/load_case_forces_test.cpp
  analysis/load_combinations_test.cpp
  analysis/load_factors_test.cpp
  analysis/message_catalogue_test.cpp
  analysis/recalculation_reliability_test.cpp
  analysis/recalculation_test.cpp
  analysis/resistance_factors_test.cpp
  analysis/scratch_file_digests_test.cpp
  analysis/scratch_files_mutation_test.cpp
  analysis/scratch_files_test.cpp
  analysis/stiffness_solver_test.cpp
)
list(APPEND ZOLM_UI_TESTS
)
