// Open and Save As as QFileDialogs.
#include "platform/qt/qt_file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QPointer>

#include "platform/qt/qt_window_modality.h"

QString Name_filter_shown(const File_dialog_request& request)
{
    const QString pattern = QString::fromStdString(request.filter);
    if (request.filter_name.empty())
        return pattern;
    return QString::fromStdString(request.filter_name) + " (" + pattern + ")";
}

std::optional<std::string> Qt_file_dialogs::choose(const File_dialog_request& request)
{
    const QPointer<QWidget> owner = Window_taking_the_keys();
    QFileDialog dialog(owner.data(), QString::fromStdString(request.title),
                       QString::fromStdString(request.initial_folder));
    dialog.setObjectName("zolm_file_dialog");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(Name_filter_shown(request));
    // The filter matches the extension in any letter case: "Beam.Zec3" is a project file as well.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    dialog.setDefaultSuffix(QString::fromStdString(request.default_suffix));
    switch (request.kind) {
    case File_dialog_kind::open:
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // Any name may be typed: a missing file is the program's to report.
        dialog.setFileMode(QFileDialog::AnyFile);
        break;
    case File_dialog_kind::save:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        break;
    }
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.ask_before_replacing);
    // The filter itself is no name to start with: the list shows it already.
    if (!request.initial_name.empty() && request.initial_name.find('*') == std::string::npos)
        dialog.selectFile(QString::fromStdString(request.initial_name));
    const int answer = dialog.exec();
    if (owner && owner->isVisible())
        owner->activateWindow();
    const QStringList files = dialog.selectedFiles();
    if (answer != QDialog::Accepted || files.isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(files.first()).toStdString();
}
