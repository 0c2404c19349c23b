// The base of every window on screen: the client area holds the named controls; the window tells when it
// is activated by the user (not when its own message box closes), when it is hidden, and runs its unload
// handler when the window service unloads it.
#pragma once
#include <QMainWindow>
#include <string>

class Qt_window : public QMainWindow {
    Q_OBJECT
public:
    // `name` is the window's name, which the window service knows it by (its objectName too).
    explicit Qt_window(const std::string& name);

    // The client area: controls placed at the window level are its children.
    QWidget* client() const { return client_; }

    // Runs when the window is shown or brought to the front by the user.
    virtual void form_activate() {}
    // Runs when the window service unloads the window.
    virtual void form_unload() {}

signals:
    void hidden();

protected:
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // The close box unloads the window through the window service.
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* client_;
    int message_boxes_at_deactivation_ = -1;
};
