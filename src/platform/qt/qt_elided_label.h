// A label that keeps its width whatever its text: a text too wide for it is shown shortened, ending in "…",
// and in full as the label's tooltip. Its text (QLabel::text) is always the full one.
#pragma once
#include <QLabel>

class Qt_elided_label : public QLabel {
    Q_OBJECT
public:
    Qt_elided_label(const QString& text, QWidget* parent);

    // The text as the label shows it within its width.
    QString shown_text() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
