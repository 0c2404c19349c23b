# Test files of this folder: headless and windows.
list(APPEND ZOLM_CORE_TESTS
  dialogs/sections/closed_section_pictures_test.cpp
  dialogs/sections/dimension_entry_dialog_test.cpp
  dialogs/sections/hollow_section_display_test.cpp
  dialogs/sections/profile_dialog_test.cpp
  dialogs/sections/profile_pictures_test.cpp
  dialogs/sections/section_outlines_test.cpp
  dialogs/sections/rolled_family_display_test.cpp
  dialogs/sections/table_pick_dialog_test.cpp
  dialogs/sections/tube_and_general_display_test.cpp
  dialogs/sections/welded_section_display_test.cpp
)
list(APPEND ZOLM_UI_TESTS
  dialogs/sections/box2_dialog_windows_test.cpp
  dialogs/sections/profile_dialogs_windows_test.cpp
  dialogs/sections/closed_section_windows_test.cpp
  dialogs/sections/deep_section_dialog_windows_test.cpp
  dialogs/sections/dimension_entry_windows_test.cpp
  dialogs/sections/profile_pictures_screen_test.cpp
  dialogs/sections/section_display_windows_test.cpp
  dialogs/sections/table_pick_drawings_test.cpp
  dialogs/sections/table_pick_windows_test.cpp
  dialogs/sections/tube_and_general_windows_test.cpp
)
