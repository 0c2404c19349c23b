# Files of this folder: core (no Qt) and windows.
list(APPEND ZOLM_CORE_SOURCES
  analysis/load_factors.cpp
  analysis/resistance_factors.cpp
)
list(APPEND ZOLM_UI_SOURCES
)
