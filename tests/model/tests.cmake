# Test files of this folder: headless and windows.
list(APPEND ZOLM_CORE_TESTS
  model/model_reset_test.cpp
  model/section_types_test.cpp
)
list(APPEND ZOLM_UI_TESTS
)
