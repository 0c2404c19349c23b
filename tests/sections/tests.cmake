# Test files of this folder: headless and windows.
list(APPEND ZOLM_CORE_TESTS
  sections/material_table_test.cpp
  sections/profile_table_readers_test.cpp
  sections/section_dispatcher_test.cpp
  sections/section_picture_test.cpp
  sections/shipped_tables_test.cpp
  sections/steel_strength_test.cpp
)
list(APPEND ZOLM_UI_TESTS
)
