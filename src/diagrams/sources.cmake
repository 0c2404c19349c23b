# Files of this folder: core (no Qt) and windows.
list(APPEND ZOLM_CORE_SOURCES
  diagrams/beam_sketch.cpp
  diagrams/button_pictures.cpp
  diagrams/case_beam.cpp
  diagrams/combination_drawings.cpp
  diagrams/combination_windows.cpp
  diagrams/envelope_curves.cpp
  diagrams/left_out_labels.cpp
  diagrams/load_case_pictures.cpp
  diagrams/load_case_rows.cpp
  diagrams/load_factor_captions.cpp
  diagrams/load_sketches.cpp
  diagrams/picture_symbols.cpp
  diagrams/pixel_polygon.cpp
  diagrams/printed_result_diagrams.cpp
  diagrams/result_diagrams.cpp
  diagrams/result_grid.cpp
  diagrams/results_grid_window.cpp
)
list(APPEND ZOLM_UI_SOURCES
  diagrams/combination_windows_on_screen.cpp
  diagrams/results_grid_screen.cpp
)
