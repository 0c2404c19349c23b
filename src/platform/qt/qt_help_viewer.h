// The help window on screen: a top-level window of its own, owned by no other window, with a text browser
// that follows the links between the help pages itself and hands links to anything else (a web address) to
// the desktop's browser. One window at most: asking for a page again brings the open window to the front.
// Escape closes it.
#pragma once
#include <QPointer>
#include <QTextBrowser>
#include <QWidget>

#include "platform/help_viewer.h"

class Qt_help_viewer : public Help_viewer {
public:
    Qt_help_viewer() = default;
    // Closes the help window while the application still runs.
    ~Qt_help_viewer() override;
    Qt_help_viewer(const Qt_help_viewer&) = delete;
    Qt_help_viewer& operator=(const Qt_help_viewer&) = delete;

    void show_page(const std::string& path) override;

    // The help window and its browser while the window is open (the user's closing deletes it), else nullptr.
    QWidget* window() const { return window_; }
    QTextBrowser* browser() const { return browser_; }

private:
    void open_window();

    QPointer<QWidget> window_;
    QPointer<QTextBrowser> browser_;
};
