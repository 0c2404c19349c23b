# Test files of this folder: headless and windows.
list(APPEND ZOLM_CORE_TESTS
  app/new_project_defaults_test.cpp
  app/about_box_texts_test.cpp
  app/help_contents_test.cpp
  app/help_pages_test.cpp
  app/main_window_captions_test.cpp
  app/main_window_names_test.cpp
  app/span_length_reading_test.cpp
  app/start_up_test.cpp
  app/title_and_caption_test.cpp
)
list(APPEND ZOLM_UI_TESTS
  app/about_box_test.cpp
  app/beam_input_window_test.cpp
  app/label_overlaps_window_test.cpp
  app/main_layout_test.cpp
  app/main_window_language_test.cpp
  app/main_window_menus_test.cpp
  app/main_window_pictures_test.cpp
  app/main_window_steel_commands_test.cpp
  app/main_window_test.cpp
  app/new_project_window_test.cpp
  app/span_length_window_test.cpp
  app/termination_signal_test.cpp
  app/whole_program_test.cpp
)
