// The scratch-folder failure message and the flag that shows it once.
#include "analysis/scratch_failure_message.h"

#include <string>
#include <system_error>

#include "model/model.h"
#include "platform/messages.h"
#include "platform/scratch_folder.h"

namespace {
std::string reason(int error, bool norwegian)
{
    // errno from a failed transfer becomes the system's own wording. Zero is what callers note
    // when the bytes were read but failed the checks, and it gets a fixed sentence instead.
    if (error != 0)
        return std::generic_category().message(error);
    return norwegian ? "filen inneholder ikke postene som ble skrevet til den"
                     : "the file does not hold the records written to it";
}
}

void Report_scratch_failure_once()
{
    const auto& failure = Scratch_failure_noted();
    // Nothing shows when no failure was noted. A failure already shown stays silent until
    // Scratch_files_worked clears the flag, so repeated failing passes produce one box.
    if (!failure || scratch_failure_shown)
        return;
    scratch_failure_shown = true;
    // Only "Nor" gets the Norwegian text; any other language code gets the English one.
    if (language_code == "Nor")
        Show_message("Resultatene kan ikke lagres i mellomlagringsmappen\n" + failure->folder + "\n(" +
                         reason(failure->error, true) + ").\n\nAlle felt viser n/v til mappen kan brukes igjen.",
                     "Mellomlagring", Msg_icon::warning);
    else
        Show_message("The results cannot be kept in the scratch folder\n" + failure->folder + "\n(" +
                         reason(failure->error, false) +
                         ").\n\nEvery span shows n/v until the folder can be used again.",
                     "Scratch files", Msg_icon::warning);
}

void Scratch_files_worked()
{
    scratch_failure_shown = false;
}
