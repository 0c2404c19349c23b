# Test files of this folder: headless and windows.
list(APPEND ZOLM_CORE_TESTS
  diagrams/beam_sketch_test.cpp
  diagrams/case_beam_test.cpp
  diagrams/label_placement_test.cpp
  diagrams/combination_windows_test.cpp
  diagrams/load_case_pictures_pass_test.cpp
  diagrams/load_case_pictures_test.cpp
  diagrams/load_factor_captions_test.cpp
  diagrams/load_sketches_test.cpp
  diagrams/printed_result_diagrams_test.cpp
  diagrams/result_diagrams_pass_test.cpp
  diagrams/result_diagrams_test.cpp
  diagrams/result_grid_test.cpp
)
list(APPEND ZOLM_UI_TESTS
  diagrams/beam_sketch_window_test.cpp
  diagrams/combination_windows_window_test.cpp
  diagrams/crowded_pictures_window_test.cpp
  diagrams/load_case_pictures_window_test.cpp
  diagrams/load_sketches_window_test.cpp
  diagrams/result_diagrams_window_test.cpp
  diagrams/results_grid_window_test.cpp
)
