# Test files of this folder: headless and windows.
list(APPEND ZOLM_CORE_TESTS
  dialogs/buckling/buckling_pictures_test.cpp
)
list(APPEND ZOLM_UI_TESTS
  dialogs/buckling/buckling_pictures_screen_test.cpp
)
