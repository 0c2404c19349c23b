# Files of this folder: core (no Qt) and windows. Paths are relative to src/.
list(APPEND ZOLM_CORE_SOURCES
  sections/material_table.cpp
  sections/missing_data_files.cpp
  sections/profile_table_readers.cpp
  sections/section_dispatcher.cpp
  sections/section_picture.cpp
  sections/steel_strength.cpp
)
list(APPEND ZOLM_UI_SOURCES
)
