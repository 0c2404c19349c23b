# Files of this folder: core (no Qt) and windows. Paths are relative to src/.
list(APPEND ZOLM_CORE_SOURCES
  analysis/beam_supports.cpp
  analysis/stiffness_solver.cpp
  analysis/message_catalogue.cpp
)
list(APPEND ZOLM_UI_SOURCES
)
