# Test files of this folder: headless, and the windows in qt/. Paths are relative to tests/.
list(APPEND ZOLM_CORE_TESTS
  platform/data_folder_test.cpp
  platform/invariant_test.cpp
  platform/number_format_test.cpp
  platform/number_input_test.cpp
  platform/random_access_file_test.cpp
  platform/record_codec_test.cpp
  platform/scratch_folder_test.cpp
  platform/single_rounding_test.cpp
  platform/twips_test.cpp
  platform/unknown_names_test.cpp
)
list(APPEND ZOLM_UI_TESTS
  platform/qt/input_field_test.cpp
  platform/qt/qt_controls_test.cpp
  platform/qt/qt_picture_test.cpp
)
