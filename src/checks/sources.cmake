# Files of this folder: core (no Qt) and windows.
list(APPEND ZOLM_CORE_SOURCES
  checks/bending_resistance.cpp
  checks/check_labels.cpp
  checks/code_check.cpp
  checks/ltb_check.cpp
  checks/ltb_resistance.cpp
  checks/ltb_unloaded_span.cpp
  checks/section_check.cpp
  checks/shear_resistance.cpp
)
list(APPEND ZOLM_UI_SOURCES
)
