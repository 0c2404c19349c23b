// A command button whose caption wraps onto further lines when it is wider than the button, as the
// windows' buttons have always shown long captions ("Moments, shear and deformations"). Enter on the
// focused button presses it, as Space does; no window has a default button, so Enter elsewhere never does.
#pragma once
#include <QPushButton>

class Qt_command_button : public QPushButton {
    Q_OBJECT
public:
    Qt_command_button(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A registered picture on the button follows its size.
    void resizeEvent(QResizeEvent* event) override;
};
