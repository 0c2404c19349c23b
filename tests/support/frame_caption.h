// Where a frame shows its caption, for the tests that check a caption fits its frame.
#pragma once
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>

// The caption's rectangle in the frame's coordinates, as the frame's style draws it.
inline QRect Frame_caption_rect(const QGroupBox& frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.textAlignment = frame.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
}
