// The message naming missing or short data files.
#include "sections/missing_data_files.h"

#include "model/program_state.h"
#include "platform/messages.h"

void Report_missing_data_files(const std::vector<std::string>& files)
{
    if (files.empty())
        return;
    std::string names;
    for (const auto& file : files)
        names += "\n  " + file;
    // The code "Nor" selects the Norwegian text and any other code the English one; each file name
    // stands on its own indented line below the heading.
    if (language_code == "Nor")
        Show_message("Disse programfilene mangler eller er ufullstendige:" + names +
                         "\n\nProfiler fra disse tabellene kan ikke verifiseres.",
                     "Programdata", Msg_icon::warning);
    else
        Show_message("These program data files are missing or incomplete:" + names +
                         "\n\nSections from these tables cannot be verified.",
                     "Program data", Msg_icon::warning);
}
