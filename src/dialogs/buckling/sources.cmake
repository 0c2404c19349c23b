# Files of this folder: core (no Qt) and windows.
list(APPEND ZOLM_CORE_SOURCES
  dialogs/buckling/buckling_dialog_controls.cpp
  dialogs/buckling/buckling_sketch.cpp
  dialogs/buckling/span_settings_reset.cpp
)
list(APPEND ZOLM_UI_SOURCES
)
