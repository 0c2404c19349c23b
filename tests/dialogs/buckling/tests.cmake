# Test files of this folder: headless and windows.
list(APPEND ZOLM_CORE_TESTS
  dialogs/buckling/buckling_dialog_form_test.cpp
  dialogs/buckling/buckling_pictures_test.cpp
  dialogs/buckling/buckling_sketch_test.cpp
  dialogs/buckling/buckling_span_selector_test.cpp
  dialogs/buckling/dialog_sketch_refresh_test.cpp
  dialogs/buckling/span_settings_reset_test.cpp
  dialogs/buckling/valid_diagrams_test.cpp
)
list(APPEND ZOLM_UI_TESTS
  dialogs/buckling/buckling_dialog_window_test.cpp
  dialogs/buckling/buckling_input_window_test.cpp
  dialogs/buckling/buckling_pictures_screen_test.cpp
  dialogs/buckling/buckling_sketch_window_test.cpp
  dialogs/buckling/held_overhang_window_test.cpp
  dialogs/buckling/stiffener_dialog_window_test.cpp
  dialogs/buckling/valid_diagrams_window_test.cpp
)
