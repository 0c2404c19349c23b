# Test files of this folder: headless and windows.
list(APPEND ZOLM_CORE_TESTS
  analysis/load_factors_test.cpp
  analysis/resistance_factors_test.cpp
)
list(APPEND ZOLM_UI_TESTS
)
