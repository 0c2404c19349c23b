# Files of this folder: core (no Qt) and windows.
list(APPEND ZOLM_CORE_SOURCES
  report/buckling_tables.cpp
  report/chapter_headings.cpp
  report/general_data.cpp
  report/load_plots.cpp
  report/load_tables.cpp
  report/member_checks.cpp
  report/print_command.cpp
  report/print_options_controls.cpp
  report/printed_beam.cpp
  report/printed_beam_drawing.cpp
  report/printed_load_rows.cpp
  report/profile_chapter.cpp
  report/report_clock.cpp
  report/report_driver.cpp
  report/report_pages.cpp
  report/report_section_drawings.cpp
  report/restraint_plot.cpp
  report/section_data_channel.cpp
  report/section_data_flange_cases.cpp
  report/section_data_general.cpp
  report/section_data_hat_box.cpp
  report/section_data_hollow.cpp
  report/section_data_i.cpp
  report/section_data_layout.cpp
  report/section_data_mono_i.cpp
  report/section_data_tube.cpp
  report/title_block.cpp
  report/wrapped_text.cpp
  report/values_along_beam.cpp
)
list(APPEND ZOLM_UI_SOURCES
  report/print_options_dialog.cpp
)
