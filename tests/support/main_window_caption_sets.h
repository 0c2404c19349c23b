// Runs the main window's four caption sets, English and Norwegian, each beam part before its steel part,
// as the language buttons do.
#pragma once
#include "app/main_window_captions.h"

inline void Run_both_languages_main_window_captions()
{
    Set_captions_main_beam_eng();
    Set_captions_main_steel_eng();
    Set_captions_main_beam_nor();
    Set_captions_main_steel_nor();
}
