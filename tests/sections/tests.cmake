# Test files of this folder: headless and windows.
list(APPEND ZOLM_CORE_TESTS
  sections/box_nonsymmetric_properties_test.cpp
  sections/box_nonsymmetric_resistance_test.cpp
  sections/box_resistance_test.cpp
  sections/british_sections_test.cpp
  sections/class_limits_test.cpp
  sections/channel_effective_modulus_test.cpp
  sections/channels_and_inp_test.cpp
  sections/circular_tube_test.cpp
  sections/effective_modulus_i_test.cpp
  sections/flange_overload_check_test.cpp
  sections/hat_box_properties_test.cpp
  sections/hat_box_resistance_test.cpp
  sections/hollow_sections_test.cpp
  sections/family_neutral_values_test.cpp
  sections/general_section_test.cpp
  sections/material_table_test.cpp
  sections/mono_i_properties_test.cpp
  sections/mono_i_resistance_test.cpp
  sections/open_section_resistance_test.cpp
  sections/physical_size_test.cpp
  sections/plate_buckling_test.cpp
  sections/plate_table_test.cpp
  sections/profile_table_readers_test.cpp
  sections/published_values_test.cpp
  sections/rolled_i_sections_test.cpp
  sections/section_dispatcher_test.cpp
  sections/section_picture_test.cpp
  sections/section_shear_buckling_test.cpp
  sections/shipped_tables_test.cpp
  sections/steel_strength_test.cpp
  sections/welded_box_test.cpp
  sections/welded_families_dispatch_test.cpp
  sections/welded_i_section_test.cpp
)
list(APPEND ZOLM_UI_TESTS
)
