// The file dialogs on screen: Qt's own QFileDialog (not the desktop's native one, which may ignore the
// default suffix or the overwrite question), modal, owned by the window that holds the keys.
#pragma once
#include <QString>

#include "platform/file_dialogs.h"

class Qt_file_dialogs : public File_dialog_service {
public:
    std::optional<std::string> choose(const File_dialog_request& request) override;
};

// The filter as the dialog's list shows it: "Zolm EC3 project (*.zec3)"; the bare pattern without a name.
QString Name_filter_shown(const File_dialog_request& request);
