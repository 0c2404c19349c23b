# Files of this folder: core (no Qt) and windows.
list(APPEND ZOLM_CORE_SOURCES
  sections/plate_buckling.cpp
  sections/plate_table.cpp
  sections/section_caption.cpp
)
list(APPEND ZOLM_UI_SOURCES
)
