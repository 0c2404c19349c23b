// A list box whose row is chosen, not merely marked: a click on a row chooses it at once; the arrow keys
// move the mark and Enter or Space chooses the marked row. A row that becomes current only because the list
// took the focus, or because the mark moved, is no choice.
#pragma once
#include <QListWidget>

class Qt_list : public QListWidget {
    Q_OBJECT
public:
    explicit Qt_list(QWidget* parent);

    // The program's own choice (Form::set_list_index): marks `row` and, when that is another row than the
    // marked one, chooses it as a click would; -1 clears the mark and chooses nothing.
    void choose_row(int row);

signals:
    void row_chosen(int row);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
