# Files of this folder: core (no Qt) and windows.
list(APPEND ZOLM_CORE_SOURCES
  app/beam_layout.cpp
  app/new_project_defaults.cpp
  app/start_up.cpp
  app/steel_layout.cpp
)
list(APPEND ZOLM_UI_SOURCES
  app/main_window.cpp
  app/main_window_controls.cpp
)
