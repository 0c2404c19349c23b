# Files of this folder: core (no Qt) and windows.
list(APPEND ZOLM_CORE_SOURCES
  diagrams/beam_sketch.cpp
)
list(APPEND ZOLM_UI_SOURCES
)
