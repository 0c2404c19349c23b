// The section-data blocks of chapter 2.0, one per group of section families, each printed from (x, y) with
// lines `pitch` apart on the layout of section_data_layout.h.
#pragma once

#include "platform/printer_page.h"

// HEA, HEB, HEM, IPE, INP, the welded doubly symmetric I, UB/UC/UBP and J.
void Print_section_data_i(Printer_page& page, float x, float y, float pitch);
// The hot-finished and cold-formed hollow sections and the welded box.
void Print_section_data_hollow(Printer_page& page, float x, float y, float pitch);
// UPE, UNP, PFC and CH.
void Print_section_data_channel(Printer_page& page, float x, float y, float pitch);
// The hat-shaped boxes.
void Print_section_data_hsq(Printer_page& page, float x, float y, float pitch);
// The box with unequal flanges.
void Print_section_data_box2(Printer_page& page, float x, float y, float pitch);
// The welded singly symmetric I.
void Print_section_data_mono_i(Printer_page& page, float x, float y, float pitch);
// The general section.
void Print_section_data_general(Printer_page& page, float x, float y, float pitch);
// The circular tube.
void Print_section_data_tube(Printer_page& page, float x, float y, float pitch);
