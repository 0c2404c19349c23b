# Test files of this folder: headless and windows.
list(APPEND ZOLM_CORE_TESTS
  report/print_command_test.cpp
  report/report_driver_test.cpp
  report/title_block_test.cpp
)
list(APPEND ZOLM_UI_TESTS
  report/pdf_harness.cpp
  report/print_options_dialog_test.cpp
  report/printer_page_pdf_test.cpp
  report/report_pdf_test.cpp
)
