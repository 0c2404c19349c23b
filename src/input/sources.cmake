# Files of this folder: core (no Qt) and windows. Paths are relative to src/.
list(APPEND ZOLM_CORE_SOURCES
  input/beam_changes.cpp
  input/beam_field_keys.cpp
  input/load_case_reading.cpp
  input/load_clearing.cpp
  input/load_dialog_captions.cpp
  input/load_dialog_commands.cpp
  input/load_dialog_controls.cpp
  input/load_dialog_form.cpp
  input/load_field_rules.cpp
  input/load_grids.cpp
  input/load_key_navigation.cpp
  input/load_row_compaction.cpp
  input/load_row_reading.cpp
  input/load_row_removal.cpp
  input/moment_loads.cpp
  input/opened_load_values.cpp
  input/point_loads.cpp
  input/support_placement.cpp
  input/trapezoid_loads.cpp
  input/uniform_loads.cpp
)
list(APPEND ZOLM_UI_SOURCES
  input/load_dialog_window.cpp
)
