# Test files of this folder: headless, and the windows in qt/. Paths are relative to tests/.
list(APPEND ZOLM_CORE_TESTS
  platform/characters_left_out_test.cpp
  platform/data_folder_test.cpp
  platform/file_dialogs_test.cpp
  platform/invariant_test.cpp
  platform/number_format_test.cpp
  platform/number_input_test.cpp
  platform/picture_registry_test.cpp
  platform/picture_test.cpp
  platform/printer_page_test.cpp
  platform/random_access_file_test.cpp
  platform/record_codec_test.cpp
  platform/recorded_grid_test.cpp
  platform/scratch_folder_test.cpp
  platform/single_rounding_test.cpp
  platform/twips_test.cpp
  platform/unknown_names_test.cpp
  platform/window_service_test.cpp
)
list(APPEND ZOLM_UI_TESTS
  platform/qt/control_keys_test.cpp
  platform/qt/graphic_options_test.cpp
  platform/qt/qt_file_dialogs_test.cpp
  platform/qt/input_field_test.cpp
  platform/qt/qt_controls_test.cpp
  platform/qt/qt_grid_test.cpp
  platform/qt/qt_picture_test.cpp
  platform/qt/qt_print_jobs_test.cpp
  platform/qt/qt_registered_pictures_test.cpp
  platform/qt/qt_settings_test.cpp
  platform/qt/qt_window_service_test.cpp
  platform/qt/window_activation_test.cpp
  platform/qt/window_modality_test.cpp
)
