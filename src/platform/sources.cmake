# Files of this folder: core (no Qt) and, in qt/, the windows. Paths are relative to src/.
list(APPEND ZOLM_CORE_SOURCES
  platform/config_folder.cpp
  platform/control_table.cpp
  platform/data_folder.cpp
  platform/form.cpp
  platform/invariant.cpp
  platform/messages.cpp
  platform/mouse_pointer.cpp
  platform/number_format.cpp
  platform/number_input.cpp
  platform/picture.cpp
  platform/picture_scale.cpp
  platform/random_access_file.cpp
  platform/record_codec.cpp
  platform/scratch_folder.cpp
  platform/settings_store.cpp
  platform/test_support.cpp
  platform/twips.cpp
  platform/unknown_names.cpp
  platform/windows.cpp
)
list(APPEND ZOLM_UI_SOURCES
  platform/qt/qt_colors.cpp
  platform/qt/qt_command_button.cpp
  platform/qt/qt_control_events.cpp
  platform/qt/qt_controls.cpp
  platform/qt/qt_fonts.cpp
  platform/qt/qt_form.cpp
  platform/qt/qt_input_field.cpp
  platform/qt/qt_messages.cpp
  platform/qt/qt_picture.cpp
  platform/qt/qt_platform.cpp
  platform/qt/qt_settings.cpp
  platform/qt/qt_window.cpp
  platform/qt/qt_windows.cpp
  platform/qt/qt_wrapping_check.cpp
)
