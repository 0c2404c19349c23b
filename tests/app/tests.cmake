# Test files of this folder: headless and windows.
list(APPEND ZOLM_CORE_TESTS
  app/new_project_defaults_test.cpp
  app/start_up_test.cpp
)
list(APPEND ZOLM_UI_TESTS
  app/main_layout_test.cpp
  app/main_window_test.cpp
  app/new_project_window_test.cpp
)
