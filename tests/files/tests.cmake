# Test files of this folder: headless and windows.
list(APPEND ZOLM_CORE_TESTS
  files/defaults_file_mutation_test.cpp
  files/defaults_file_test.cpp
  files/opened_load_values_test.cpp
  files/project_loads_reading_test.cpp
  files/project_reading_test.cpp
  files/project_record_check_test.cpp
  files/project_record_test.cpp
  files/project_steel_reading_test.cpp
  files/project_writers_test.cpp
  files/recent_files_test.cpp
)
list(APPEND ZOLM_UI_TESTS
  files/deep_section_open_window_test.cpp
  files/file_commands_window_test.cpp
  files/opened_load_values_window_test.cpp
  files/project_bounds_window_test.cpp
  files/project_reading_window_test.cpp
  files/recent_files_copies_test.cpp
  files/refused_load_rows_window_test.cpp
  files/recent_files_window_test.cpp
  files/unsaved_changes_window_test.cpp
)
