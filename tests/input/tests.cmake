# Test files of this folder: headless and windows.
list(APPEND ZOLM_CORE_TESTS
  input/beam_changes_test.cpp
  input/beam_field_keys_test.cpp
  input/load_case_reading_test.cpp
  input/load_dialog_captions_test.cpp
  input/load_dialog_commands_test.cpp
  input/load_dialog_controls_test.cpp
  input/load_dialog_form_test.cpp
  input/load_field_rules_test.cpp
  input/load_key_navigation_test.cpp
  input/load_row_compaction_test.cpp
  input/load_row_removal_test.cpp
  input/uniform_loads_test.cpp
  input/moment_loads_test.cpp
  input/point_loads_test.cpp
  input/trapezoid_loads_test.cpp
)
list(APPEND ZOLM_UI_TESTS
  input/load_dialog_commands_window_test.cpp
  input/load_dialog_keys_window_test.cpp
  input/load_dialog_window_test.cpp
)
