# Files of this folder: core (no Qt) and windows.
list(APPEND ZOLM_CORE_SOURCES
  annex/annex_pictures.cpp
  annex/formula_window_designs.cpp
  annex/formula_windows.cpp
  annex/info_windows.cpp
  annex/psi0_window_designs.cpp
  annex/psi0_windows.cpp
  annex/setup_dialog.cpp
  annex/setup_dialog_controls.cpp
)
list(APPEND ZOLM_UI_SOURCES
  annex/info_window_on_screen.cpp
  annex/setup_dialog_on_screen.cpp
)
