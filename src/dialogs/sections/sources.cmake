# Files of this folder: core (no Qt) and windows.
list(APPEND ZOLM_CORE_SOURCES
  dialogs/sections/closed_section_dialogs.cpp
  dialogs/sections/closed_section_pictures.cpp
  dialogs/sections/dimension_entry_dialog.cpp
  dialogs/sections/dimension_entry_dialog_controls.cpp
  dialogs/sections/dimension_entry_drawings.cpp
  dialogs/sections/hollow_section_display.cpp
  dialogs/sections/profile_dialog_display.cpp
  dialogs/sections/profile_drawings.cpp
  dialogs/sections/profile_pictures.cpp
  dialogs/sections/rolled_family_display.cpp
  dialogs/sections/section_dialog_frame.cpp
  dialogs/sections/section_drawing_parts.cpp
  dialogs/sections/section_form.cpp
  dialogs/sections/section_icons.cpp
  dialogs/sections/section_outlines.cpp
  dialogs/sections/section_value_display.cpp
  dialogs/sections/table_pick_dialog.cpp
  dialogs/sections/table_pick_dialog_controls.cpp
  dialogs/sections/table_pick_drawings.cpp
  dialogs/sections/tube_and_general_display.cpp
  dialogs/sections/tube_and_general_drawings.cpp
  dialogs/sections/welded_section_display.cpp
)
list(APPEND ZOLM_UI_SOURCES
  dialogs/sections/dimension_entry_window.cpp
  dialogs/sections/section_dialog_window.cpp
  dialogs/sections/table_pick_window.cpp
)
