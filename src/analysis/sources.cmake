# Files of this folder: core (no Qt) and windows.
list(APPEND ZOLM_CORE_SOURCES
  analysis/beam_supports.cpp
  analysis/stiffness_solver.cpp
)
list(APPEND ZOLM_UI_SOURCES
)
