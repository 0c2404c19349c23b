# Files of this folder: core (no Qt) and windows.
list(APPEND ZOLM_CORE_SOURCES
  app/start_up.cpp
)
list(APPEND ZOLM_UI_SOURCES
  app/main_window.cpp
  app/main_window_controls.cpp
)
