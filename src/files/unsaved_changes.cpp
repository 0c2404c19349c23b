// The project's changes since it was last opened or saved, and the question before a command drops them.
#include "files/unsaved_changes.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "files/project_record.h"
#include "files/project_writers.h"
#include "model/model.h"
#include "model/saved_project.h"
#include "platform/messages.h"
#include "platform/windows.h"

namespace {
// The writers take the project texts from the main window and make every interior support simple, as
// saving does; judging the record must change nothing.
struct Model_written_by_saving {
    std::string project_name = ::project_name;
    std::string identification = ::identification;
    std::string supports[max_nodes + 1];
    Model_written_by_saving() { std::copy(std::begin(node_support_code), std::end(node_support_code), supports); }
    ~Model_written_by_saving()
    {
        ::project_name = project_name;
        ::identification = identification;
        std::copy(std::begin(supports), std::end(supports), node_support_code);
    }
    Model_written_by_saving(const Model_written_by_saving&) = delete;
    Model_written_by_saving& operator=(const Model_written_by_saving&) = delete;
};

// The message service in use for the life of the scope is a recording one nobody reads.
class Silent_messages {
public:
    Silent_messages() : previous_(Messages()) { Set_message_service(&silent_); }
    ~Silent_messages() { Set_message_service(&previous_); }
    Silent_messages(const Silent_messages&) = delete;
    Silent_messages& operator=(const Silent_messages&) = delete;

private:
    Message_service& previous_;
    Recorded_messages silent_;
};
}

std::optional<std::vector<uint8_t>> Project_record_bytes_now()
{
    if (!Window_loaded(main_window_name))
        return std::nullopt;
    const Model_written_by_saving kept;
    const Silent_messages silent;
    Project_record record;
    if (!Write_project_model_part(record, Save_command::save) || !Write_project_steel_part(record, Save_command::save))
        return std::nullopt;
    return Encode_project_record(record);
}

void Remember_project_as_saved()
{
    saved_project_record = Project_record_bytes_now().value_or(std::vector<uint8_t>{});
}

bool Project_changed()
{
    if (saved_project_record.empty() || !Window_loaded(main_window_name))
        return false;
    const std::optional<std::vector<uint8_t>> now = Project_record_bytes_now();
    return !now || *now != saved_project_record;
}

bool Ask_to_save_changes(const std::function<bool()>& save)
{
    if (!Project_changed())
        return true;
    const std::string question =
        (language_code == "Nor" ? "Lagre endringer i " : "Save changes to ") + file_name + "?";
    switch (Messages().show(question, "", Msg_icon::question, Msg_buttons::yes_no_cancel)) {
    case Msg_answer::yes: return save();
    // A box that ended without a button (the program is being ended) goes on as No does.
    case Msg_answer::ok:
    case Msg_answer::no: return true;
    case Msg_answer::cancel: return false;
    }
    return false;
}
