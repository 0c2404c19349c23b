# Test files of this folder: headless and windows.
list(APPEND ZOLM_CORE_TESTS
  report/buckling_tables_test.cpp
  report/chapter_headings_test.cpp
  report/general_data_test.cpp
  report/load_plots_test.cpp
  report/load_tables_test.cpp
  report/print_command_test.cpp
  report/member_checks_test.cpp
  report/printed_beam_drawing_test.cpp
  report/printed_beam_test.cpp
  report/printed_load_rows_test.cpp
  report/profile_chapter_test.cpp
  report/report_driver_test.cpp
  report/restraint_plot_test.cpp
  report/section_data_channel_test.cpp
  report/section_data_flange_cases_test.cpp
  report/section_data_tube_general_test.cpp
  report/title_block_test.cpp
  report/values_along_beam_test.cpp
)
list(APPEND ZOLM_UI_TESTS
  report/buckling_tables_pdf_test.cpp
  report/chapter_headings_pdf_test.cpp
  report/load_chapter_pdf_test.cpp
  report/pdf_harness.cpp
  report/member_checks_pdf_test.cpp
  report/print_options_dialog_test.cpp
  report/printed_beam_pdf_test.cpp
  report/printer_page_pdf_test.cpp
  report/profile_chapter_pdf_test.cpp
  report/report_legibility_pdf_test.cpp
  report/report_pdf_test.cpp
  report/section_data_channel_tube_general_pdf_test.cpp
  report/section_data_flange_cases_pdf_test.cpp
  report/section_data_general_window_test.cpp
  report/values_along_beam_pdf_test.cpp
)
