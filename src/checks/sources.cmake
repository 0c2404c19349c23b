# Files of this folder: core (no Qt) and windows.
list(APPEND ZOLM_CORE_SOURCES
  checks/bending_resistance.cpp
  checks/c_factor_frame.cpp
  checks/solved_buckling_notes.cpp
  checks/cantilever_critical_moment.cpp
  checks/check_criterion.cpp
  checks/check_labels.cpp
  checks/code_check.cpp
  checks/detailed_result_drawing.cpp
  checks/detailed_result_text.cpp
  checks/detailed_results_controls.cpp
  checks/detailed_results_window.cpp
  checks/load_level_input.cpp
  checks/load_shape.cpp
  checks/loaded_span_factors.cpp
  checks/ltb_check.cpp
  checks/ltb_eigen_solver.cpp
  checks/ltb_loaded_span.cpp
  checks/ltb_resistance.cpp
  checks/ltb_restrained_flange.cpp
  checks/ltb_unloaded_span.cpp
  checks/moment_diagram.cpp
  checks/moment_factors_loaded.cpp
  checks/not_verifiable_reason.cpp
  checks/restraint_segments.cpp
  checks/section_check.cpp
  checks/shear_resistance.cpp
  checks/span_buckling_model.cpp
  checks/span_critical_moment.cpp
  checks/span_load_readback.cpp
)
list(APPEND ZOLM_UI_SOURCES
  checks/detailed_results_window_on_screen.cpp
)
