// Reset of the recording services between tests.
#include "platform/test_support.h"

#include "platform/file_dialogs.h"
#include "platform/help_viewer.h"
#include "platform/messages.h"
#include "platform/print_jobs.h"
#include "platform/settings_store.h"
#include "platform/windows.h"

// Windows are unloaded first, while the factory and logs still stand; with the factory then
// cleared, the next test's windows are built as recorded forms from their control tables.
void platform_reset_recorded()
{
    Unload_all_windows();
    Set_window_factory(nullptr);
    Recorded_message_log().shown.clear();
    // The scripted answer returns to ok, so an answer one test set does not carry into the next.
    Recorded_message_log().next_answer = Msg_answer::ok;
    Recorded_settings_store().entries.clear();
    Set_file_dialog_service(nullptr);
    Recorded_file_dialog_log() = Recorded_file_dialogs();
    Recorded_print_job_log() = Recorded_print_jobs();
    Set_help_viewer(nullptr);
    Recorded_help_log().shown.clear();
}
