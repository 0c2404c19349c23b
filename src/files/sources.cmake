# Files of this folder: core (no Qt) and windows.
list(APPEND ZOLM_CORE_SOURCES
  files/defaults_file.cpp
  files/file_command_messages.cpp
  files/file_commands.cpp
  files/grid_load_rows.cpp
  files/nonfinite_project_value.cpp
  files/project_model_reader.cpp
  files/project_reading.cpp
  files/project_record.cpp
  files/project_record_check.cpp
  files/project_steel_reader.cpp
  files/project_writers.cpp
  files/record_loads.cpp
  files/recent_files.cpp
  files/section_slots.cpp
  files/unsaved_changes.cpp
)
list(APPEND ZOLM_UI_SOURCES
)
