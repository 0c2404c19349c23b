# Files of this folder: core (no Qt) and windows. Paths are relative to src/.
list(APPEND ZOLM_CORE_SOURCES
  model/load_names.cpp
  model/model.cpp
)
list(APPEND ZOLM_UI_SOURCES
)
