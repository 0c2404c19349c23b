// The file dialogs on screen (offscreen): a real QFileDialog, answered by the test from its own event loop,
// with its title and folder, the project files listed whatever the case of their extension, the default
// suffix added to a typed name, the question before replacing a file, and cancel.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/qt_file_dialogs.h"
#include "support/fixture_folder.h"

namespace {
File_dialog_request request_in(const std::string& folder, File_dialog_kind kind, const char* title)
{
    File_dialog_request request;
    request.kind = kind;
    request.filter = "*.zec3";
    request.filter_name = "Zolm EC3 project";
    request.initial_name = "*.zec3";
    request.initial_folder = folder;
    request.title = title;
    request.default_suffix = "zec3";
    request.ask_before_replacing = kind == File_dialog_kind::save;
    return request;
}

// Runs `user` on the dialog once it is up, from the dialog's own event loop.
void when_the_dialog_is_up(std::function<void(QFileDialog&)> user)
{
    QTimer::singleShot(0, qApp, [user] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no file dialog is up";
            return;
        }
        user(*dialog);
    });
}

// The names the dialog lists, once its folder has been read (the listing is filled in the background).
std::vector<std::string> listed_names(QFileDialog& dialog, size_t expected)
{
    auto* view = dialog.findChild<QListView*>("listView");
    std::vector<std::string> names;
    if (!view)
        return names;
    const auto read = [&] {
        names.clear();
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row)
            names.push_back(view->model()->index(row, 0, root).data().toString().toStdString());
        std::sort(names.begin(), names.end());
        return names.size() == expected;
    };
    static_cast<void>(QTest::qWaitFor(read, 5000));
    return names;
}

void type_name(QFileDialog& dialog, const char* name)
{
    auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    edit->setText(name);
}
}

TEST(QtFileDialogs, SaveAsListsProjectFilesOfEitherCaseAndAddsTheSuffix)
{
    Fixture_folder folder;
    folder.write_text("a.zec3", "a");
    folder.write_text("B.ZEC3", "b");
    folder.write_text("Beam.Zec3", "c");
    folder.write_text("c.txt", "d");
    std::string title, shown_folder, filter;
    std::vector<std::string> names;
    when_the_dialog_is_up([&](QFileDialog& dialog) {
        title = dialog.windowTitle().toStdString();
        shown_folder = dialog.directory().absolutePath().toStdString();
        filter = dialog.selectedNameFilter().toStdString();
        names = listed_names(dialog, 3);
        type_name(dialog, "girder");
        QMetaObject::invokeMethod(&dialog, "accept", Qt::DirectConnection);
    });

    const auto chosen = Qt_file_dialogs().choose(request_in(folder.path(), File_dialog_kind::save, "Save As"));

    EXPECT_EQ(title, "Save As");
    EXPECT_EQ(shown_folder, folder.path());
    // The filter reads as a user reads it, and still lists the extension in every letter case.
    EXPECT_EQ(filter, "Zolm EC3 project (*.zec3)");
    EXPECT_EQ(names, (std::vector<std::string>{"B.ZEC3", "Beam.Zec3", "a.zec3"}));
    EXPECT_EQ(chosen, std::optional<std::string>(folder.path() + "/girder.zec3"));
}

TEST(QtFileDialogs, SaveAsAsksBeforeReplacingAFile)
{
    Fixture_folder folder;
    folder.write_text("a.zec3", "a");
    bool asked = false;
    when_the_dialog_is_up([&](QFileDialog& dialog) {
        type_name(dialog, "a");
        // The question is a modal box of its own: answered No, the dialog stays; then the user cancels.
        QTimer::singleShot(0, qApp, [&asked, &dialog] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            asked = box != nullptr;
            if (box)
                box->button(QMessageBox::No)->click();
            QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
        });
        QMetaObject::invokeMethod(&dialog, "accept", Qt::DirectConnection);
    });

    const auto chosen = Qt_file_dialogs().choose(request_in(folder.path(), File_dialog_kind::save, "Save As"));

    EXPECT_TRUE(asked);
    EXPECT_EQ(chosen, std::nullopt);
}

TEST(QtFileDialogs, OpenTakesAnyTypedNameAndCancelIsNoPath)
{
    Fixture_folder folder;
    when_the_dialog_is_up([](QFileDialog& dialog) {
        type_name(dialog, "missing.zec3");
        QMetaObject::invokeMethod(&dialog, "accept", Qt::DirectConnection);
    });
    EXPECT_EQ(Qt_file_dialogs().choose(request_in(folder.path(), File_dialog_kind::open, "Open")),
              std::optional<std::string>(folder.path() + "/missing.zec3"));

    when_the_dialog_is_up([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(Qt_file_dialogs().choose(request_in(folder.path(), File_dialog_kind::open, "Open")), std::nullopt);
}
