# Files of this folder: core (no Qt) and windows.
list(APPEND ZOLM_CORE_SOURCES
  app/about_box_controls.cpp
  app/about_box_texts.cpp
  app/beam_input_handlers.cpp
  app/beam_input_windows.cpp
  app/beam_layout.cpp
  app/help_contents.cpp
  app/load_dialog_openers.cpp
  app/new_project_defaults.cpp
  app/main_window_captions.cpp
  app/main_window_controls.cpp
  app/main_window_menus.cpp
  app/main_window_steel_commands.cpp
  app/span_length_reading.cpp
  app/start_up.cpp
  app/steel_layout.cpp
  app/title_and_caption.cpp
  app/window_tables.cpp
)
list(APPEND ZOLM_UI_SOURCES
  app/about_box.cpp
  app/beam_input_wiring.cpp
  app/dominant_load_window.cpp
  app/main_window.cpp
  app/program_windows.cpp
)
