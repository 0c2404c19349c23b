// The base of every window on screen: the client area holds the named controls; the window runs its
// activation handler when it is shown and when the user comes back to it from another window of the program,
// gives the input back to the window it came from when it is hidden, keeps the handler blocks of its Form,
// tells when it is hidden, and runs its unload handler when the window service unloads it. Its close box
// leaves the field being edited first, as the window's own closing button would (a refused value keeps the
// window open, with its message); Escape does what the close box does, so no window traps a keyboard user.
#pragma once
#include <QMainWindow>
#include <QPointer>
#include <string>

class Qt_window : public QMainWindow {
    Q_OBJECT
public:
    // `name` is the window's name, which the window service knows it by (its objectName too).
    explicit Qt_window(const std::string& name);

    // The client area: controls placed at the window level are its children.
    QWidget* client() const { return client_; }

    // Runs when the window is shown, and when the user comes back to it from another window of the program
    // (one that a modal window over it gave back included). Not when the program as a whole comes back from
    // another application, and not when a message box, a menu or another window that is none of the
    // program's windows closes over it: the window never refills a box the user is editing because the
    // user looked elsewhere.
    virtual void form_activate() {}
    // Runs when the window service unloads the window.
    virtual void form_unload() {}

    // Handler blocks of the window's Form (Handler_block): while one is open, no click handler connected to
    // a control of the window runs.
    void block_handlers() { ++handler_blocks_; }
    void unblock_handlers() { --handler_blocks_; }
    bool handlers_blocked() const { return handler_blocks_ > 0; }

    // Modal shows of the window that still wait for it to be hidden (see Wait_until_hidden).
    void begin_modal_wait() { ++modal_waits_; }
    void end_modal_wait() { --modal_waits_; }
    bool awaited() const { return modal_waits_ > 0; }

    // The least height of the client area in pixels, whatever outer height the window is given (0: none). A
    // window whose controls reach lower than its outer height leaves room for grows instead of hiding them.
    void set_minimum_client_height(int pixels) { minimum_client_height_ = pixels; }
    int minimum_client_height() const { return minimum_client_height_; }

    // Hiding the active window gives the input back, once the command that hid it has ended and unless that
    // command showed it again: to the modal window on top, else to the window that was active when this
    // one was shown.
    void setVisible(bool visible) override;

    // Whether Escape closes the window as its close box does (the main window's close box ends the program,
    // which a stray Escape must not).
    virtual bool closes_on_escape() const { return true; }

signals:
    void hidden();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The close box unloads the window through the window service. The field being edited has been left
    // before this runs (unless the main window is unloaded: the program is ending, and a reading would load
    // a main window again).
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* client_;
    int handler_blocks_ = 0;
    int modal_waits_ = 0;
    int minimum_client_height_ = 0;
    bool shown_not_activated_ = false;
    QPointer<QWidget> shown_from_;  // the window that was active when this one was shown
};
