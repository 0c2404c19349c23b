# Files of this folder: core (no Qt) and windows.
list(APPEND ZOLM_CORE_SOURCES
  annex/formula_window_designs.cpp
  annex/formula_windows.cpp
  annex/info_windows.cpp
  annex/psi0_window_designs.cpp
  annex/psi0_windows.cpp
)
list(APPEND ZOLM_UI_SOURCES
  annex/info_window_on_screen.cpp
)
