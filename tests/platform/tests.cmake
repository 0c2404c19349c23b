# Test files of this folder: headless and windows.
list(APPEND ZOLM_CORE_TESTS
  platform/twips_test.cpp
)
list(APPEND ZOLM_UI_TESTS
  platform/input_field_test.cpp
)
