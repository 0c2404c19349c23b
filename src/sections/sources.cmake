# Files of this folder: core (no Qt) and windows. Paths are relative to src/.
list(APPEND ZOLM_CORE_SOURCES
  sections/box_nonsymmetric_properties.cpp
  sections/box_nonsymmetric_resistance.cpp
  sections/box_resistance.cpp
  sections/british_sections.cpp
  sections/channel_effective_modulus.cpp
  sections/channels_and_inp.cpp
  sections/circular_tube.cpp
  sections/class_limits.cpp
  sections/design_modulus.cpp
  sections/effective_modulus_i.cpp
  sections/flange_loading.cpp
  sections/hat_box_properties.cpp
  sections/hat_box_resistance.cpp
  sections/hollow_sections.cpp
  sections/general_section.cpp
  sections/material_table.cpp
  sections/missing_data_files.cpp
  sections/mono_i_properties.cpp
  sections/mono_i_resistance.cpp
  sections/open_section_resistance.cpp
  sections/physical_size.cpp
  sections/plate_buckling.cpp
  sections/plate_table.cpp
  sections/profile_table_readers.cpp
  sections/rolled_i_sections.cpp
  sections/section_caption.cpp
  sections/section_dispatcher.cpp
  sections/section_picture.cpp
  sections/steel_strength.cpp
  sections/web_shear_buckling.cpp
  sections/welded_box.cpp
  sections/welded_i_section.cpp
)
list(APPEND ZOLM_UI_SOURCES
)
