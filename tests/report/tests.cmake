# Test files of this folder: headless and windows.
list(APPEND ZOLM_CORE_TESTS
)
list(APPEND ZOLM_UI_TESTS
  report/pdf_harness.cpp
  report/printer_page_pdf_test.cpp
)
