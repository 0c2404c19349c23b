// The help window: back, forward and contents buttons (their tips in English, as the pages are) over the
// browser; the window's title is the title of the page it shows.
#include "platform/qt/qt_help_viewer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace {
// Room for a page's text at a readable width; the user may resize the window.
constexpr int help_width_pixels = 760;
constexpr int help_height_pixels = 600;

QToolButton* tool_button(QWidget* parent, QStyle::StandardPixmap pixmap, const char* name, const char* tip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setIcon(parent->style()->standardIcon(pixmap));
    button->setAutoRaise(true);
    return button;
}
}

Qt_help_viewer::~Qt_help_viewer()
{
    // At program exit the application may be gone, and its windows with it.
    if (window_ && QCoreApplication::instance())
        delete window_;
}

void Qt_help_viewer::open_window()
{
    // No parent: the help window stays open beside the program's windows and is never held behind one.
    window_ = new QWidget(nullptr, Qt::Window);
    window_->setObjectName("zolm_help");
    window_->setAttribute(Qt::WA_DeleteOnClose);
    window_->resize(help_width_pixels, help_height_pixels);

    browser_ = new QTextBrowser(window_);
    browser_->setObjectName("zolm_help_browser");
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(true);

    auto* back = tool_button(window_, QStyle::SP_ArrowBack, "zolm_help_back", "Back");
    auto* forward = tool_button(window_, QStyle::SP_ArrowForward, "zolm_help_forward", "Forward");
    auto* contents = tool_button(window_, QStyle::SP_DirHomeIcon, "zolm_help_contents", "Contents");
    back->setEnabled(false);
    forward->setEnabled(false);
    QTextBrowser* browser = browser_;
    QObject::connect(back, &QToolButton::clicked, browser, &QTextBrowser::backward);
    QObject::connect(forward, &QToolButton::clicked, browser, &QTextBrowser::forward);
    QObject::connect(contents, &QToolButton::clicked, browser, &QTextBrowser::home);
    QObject::connect(browser, &QTextBrowser::backwardAvailable, back, &QToolButton::setEnabled);
    QObject::connect(browser, &QTextBrowser::forwardAvailable, forward, &QToolButton::setEnabled);
    QWidget* window = window_;
    QObject::connect(browser, &QTextBrowser::sourceChanged, window,
                     [window, browser] { window->setWindowTitle(browser->documentTitle()); });

    // The window has no button that closes it: Escape does, for a keyboard user without a close key.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window_);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(contents);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(window_);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
}

void Qt_help_viewer::show_page(const std::string& path)
{
    if (!window_)
        open_window();
    // The first page the window shows is the one its contents button returns to.
    const QUrl page = QUrl::fromLocalFile(QString::fromStdString(path));
    if (browser_->source() != page)
        browser_->setSource(page);
    browser_->verticalScrollBar()->setValue(0);
    browser_->horizontalScrollBar()->setValue(0);
    window_->show();
    window_->raise();
    window_->activateWindow();
}
