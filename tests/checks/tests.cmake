# Test files of this folder: headless and windows.
list(APPEND ZOLM_CORE_TESTS
  checks/bending_resistance_test.cpp
  checks/c_factor_frame_test.cpp
  checks/cantilever_critical_moment_test.cpp
  checks/cantilever_design_moment_test.cpp
  checks/check_labels_test.cpp
  checks/code_check_test.cpp
  checks/couple_buckling_test.cpp
  checks/couple_recognition_test.cpp
  checks/detailed_result_drawing_test.cpp
  checks/detailed_result_text_test.cpp
  checks/detailed_results_window_test.cpp
  checks/held_flange_cantilever_test.cpp
  checks/load_level_input_test.cpp
  checks/loaded_span_factors_test.cpp
  checks/ltb_eigen_solver_test.cpp
  checks/ltb_loaded_span_test.cpp
  checks/ltb_whole_beam_test.cpp
  checks/ltb_resistance_test.cpp
  checks/ltb_restrained_flange_test.cpp
  checks/ltb_unloaded_span_test.cpp
  checks/member_check_worked_examples_test.cpp
  checks/moment_diagram_test.cpp
  checks/overhang_pair_buckling_test.cpp
  checks/section_check_test.cpp
  checks/shear_resistance_test.cpp
  checks/span_critical_moment_test.cpp
  checks/unloaded_span_buckling_test.cpp
)
list(APPEND ZOLM_UI_TESTS
  checks/detailed_result_drawing_window_test.cpp
  checks/detailed_results_window_screen_test.cpp
  checks/not_verifiable_window_test.cpp
  checks/load_level_input_window_test.cpp
)
