# Files of this folder: core (no Qt) and windows.
list(APPEND ZOLM_CORE_SOURCES
  files/defaults_file.cpp
  files/project_record.cpp
  files/recent_files.cpp
)
list(APPEND ZOLM_UI_SOURCES
)
