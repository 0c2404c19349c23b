# Test files of this folder: headless and windows.
list(APPEND ZOLM_CORE_TESTS
  analysis/beam_supports_test.cpp
  analysis/stiffness_solver_test.cpp
)
list(APPEND ZOLM_UI_TESTS
)
