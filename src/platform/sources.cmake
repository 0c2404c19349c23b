# Files of this folder: core (no Qt) and windows. Paths are relative to src/.
list(APPEND ZOLM_CORE_SOURCES
  platform/data_folder.cpp
  platform/form.cpp
  platform/messages.cpp
  platform/number_format.cpp
  platform/number_input.cpp
  platform/picture.cpp
  platform/picture_scale.cpp
  platform/random_access_file.cpp
  platform/record_codec.cpp
  platform/scratch_folder.cpp
  platform/test_support.cpp
  platform/windows.cpp
)
list(APPEND ZOLM_UI_SOURCES
  platform/qt_messages.cpp
)
