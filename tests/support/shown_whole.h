// Whether a window shows its texts whole, for the tests that look at a window's captions in both languages:
// a label's text on its line or wrapped within its height, a frame's title within the frame.
#pragma once
#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <gtest/gtest.h>

#include "support/frame_caption.h"

// A label shows its whole text: on one line within its contents, or wrapped within its height. Blanks at the
// end of the text show nothing.
inline ::testing::AssertionResult Label_shows_whole(const QLabel& label)
{
    const QString text = label.text();
    if (label.wordWrap()) {
        if (label.heightForWidth(label.width()) <= label.height())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "wrapped text higher than " << label.height();
    }
    QString shown = text;
    while (shown.endsWith(' '))
        shown.chop(1);
    const int advance = label.fontMetrics().horizontalAdvance(shown);
    if (advance <= label.contentsRect().width() && label.fontMetrics().height() <= label.contentsRect().height())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << text.toStdString() << "\" is " << advance << " wide in "
                                         << label.contentsRect().width();
}

// A frame's title within the frame.
inline ::testing::AssertionResult Frame_title_fits(const QGroupBox& frame)
{
    const QRect title = Frame_caption_rect(frame);
    if (title.right() <= frame.width())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "title ends at " << title.right() << " in " << frame.width();
}
