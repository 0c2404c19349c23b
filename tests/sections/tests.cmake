# Test files of this folder: headless and windows.
list(APPEND ZOLM_CORE_TESTS
  sections/plate_buckling_test.cpp
  sections/plate_table_test.cpp
)
list(APPEND ZOLM_UI_TESTS
)
