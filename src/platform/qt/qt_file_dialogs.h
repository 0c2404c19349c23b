// The file dialogs on screen: Qt's own QFileDialog (not the desktop's native one, which may ignore the
// default suffix or the overwrite question), modal, owned by the window that holds the keys.
#pragma once
#include "platform/file_dialogs.h"

class Qt_file_dialogs : public File_dialog_service {
public:
    std::optional<std::string> choose(const File_dialog_request& request) override;
};

// The name filter the dialog lists with: "*.zec3" also lists "*.ZEC3" and any other mix of case.
std::string Case_blind_name_filter(const std::string& filter);
