# Test files of this folder: headless and windows.
list(APPEND ZOLM_CORE_TESTS
  annex/annex_pictures_test.cpp
  annex/formula_windows_test.cpp
  annex/info_windows_test.cpp
  annex/psi0_windows_test.cpp
)
list(APPEND ZOLM_UI_TESTS
  annex/info_windows_screen_test.cpp
  annex/setup_dialog_screen_test.cpp
)
