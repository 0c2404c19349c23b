# Files of this folder: core (no Qt) and windows.
list(APPEND ZOLM_CORE_SOURCES
  dialogs/buckling/buckled_shapes.cpp
  dialogs/buckling/buckling_dialog_captions.cpp
  dialogs/buckling/buckling_dialog_controls.cpp
  dialogs/buckling/buckling_dialog_form.cpp
  dialogs/buckling/buckling_dialog_layout.cpp
  dialogs/buckling/buckling_explanations.cpp
  dialogs/buckling/buckling_input_handlers.cpp
  dialogs/buckling/buckling_pictures.cpp
  dialogs/buckling/buckling_sketch.cpp
  dialogs/buckling/buckling_span_selector.cpp
  dialogs/buckling/load_level_pictures.cpp
  dialogs/buckling/span_settings_reset.cpp
  dialogs/buckling/stiffener_dialog_controls.cpp
  dialogs/buckling/stiffener_dialog_form.cpp
  dialogs/buckling/stiffener_pictures.cpp
  dialogs/buckling/valid_diagrams.cpp
)
list(APPEND ZOLM_UI_SOURCES
  dialogs/buckling/buckling_dialog_window.cpp
  dialogs/buckling/stiffener_dialog_window.cpp
  dialogs/buckling/valid_diagrams_window.cpp
)
