// Modal QMessageBox with an explicit title: an empty title is the program title.
#include "platform/qt/qt_messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <utility>

#include "model/program_state.h"
#include "platform/qt/qt_window_modality.h"

Msg_answer Qt_messages::show(const std::string& text, const std::string& title, Msg_icon icon,
                             Msg_buttons buttons)
{
    // The window may be unloaded while its box is open. A window the command has just shown owns the box,
    // though the window system may not have made it active yet.
    const QPointer<QWidget> owner = Window_taking_the_keys();
    QMessageBox box(owner.data());
    box.setText(QString::fromStdString(text));
    box.setWindowTitle(QString::fromStdString(title.empty() ? program_title : title));
    switch (icon) {
    case Msg_icon::none: box.setIcon(QMessageBox::NoIcon); break;
    case Msg_icon::information: box.setIcon(QMessageBox::Information); break;
    case Msg_icon::warning: box.setIcon(QMessageBox::Warning); break;
    case Msg_icon::critical: box.setIcon(QMessageBox::Critical); break;
    case Msg_icon::question: box.setIcon(QMessageBox::Question); break;
    }
    switch (buttons) {
    case Msg_buttons::ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Msg_buttons::ok_cancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Msg_buttons::yes_no: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Msg_buttons::yes_no_cancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // The buttons speak the program's language; Qt's own captions would be English whatever it is.
    if (language_code == "Nor") {
        const std::pair<QMessageBox::StandardButton, const char*> norwegian[] = {
            {QMessageBox::Yes, "Ja"}, {QMessageBox::No, "Nei"}, {QMessageBox::Cancel, "Avbryt"}};
        for (const auto& [button, caption] : norwegian)
            if (QAbstractButton* shown = box.button(button))
                shown->setText(QString::fromUtf8(caption));
    }
    const int answer = box.exec();
    // The keys go back to the window the box came from (and to its focused field), with or without a window
    // manager that would do it: under a bare X server nothing else gives that window its focus back.
    if (owner && owner->isVisible())
        owner->activateWindow();
    switch (answer) {
    case QMessageBox::Cancel: return Msg_answer::cancel;
    case QMessageBox::Yes: return Msg_answer::yes;
    case QMessageBox::No: return Msg_answer::no;
    default: return Msg_answer::ok;
    }
}
