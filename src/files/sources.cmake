# Files of this folder: core (no Qt) and windows.
list(APPEND ZOLM_CORE_SOURCES
  files/defaults_file.cpp
  files/project_record.cpp
  files/project_writers.cpp
  files/recent_files.cpp
  files/section_slots.cpp
)
list(APPEND ZOLM_UI_SOURCES
)
