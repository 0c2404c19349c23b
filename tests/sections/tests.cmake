# Test files of this folder: headless and windows.
list(APPEND ZOLM_CORE_TESTS
  sections/box_nonsymmetric_properties_test.cpp
  sections/box_resistance_test.cpp
  sections/hat_box_properties_test.cpp
  sections/material_table_test.cpp
  sections/mono_i_properties_test.cpp
  sections/mono_i_resistance_test.cpp
  sections/plate_buckling_test.cpp
  sections/plate_table_test.cpp
  sections/profile_table_readers_test.cpp
  sections/section_dispatcher_test.cpp
  sections/section_picture_test.cpp
  sections/shipped_tables_test.cpp
  sections/steel_strength_test.cpp
  sections/welded_box_test.cpp
  sections/welded_plates_test.cpp
)
list(APPEND ZOLM_UI_TESTS
)
