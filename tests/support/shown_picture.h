// An explanatory picture as a dialog shows it: grabbed from its picture box, it must be the registered
// drawing rendered at the box's own size (laid on the box's ground), drawn in each quarter of the box.
#pragma once
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <string>

#include "platform/qt/qt_registered_pictures.h"
#include "support/picture_sheet.h"

// Each quarter of an explanatory picture carries at least this part of drawing: its lines and texts cover far
// more, and a blank or clipped picture leaves a quarter bare.
inline constexpr double least_drawn_share_per_quarter = 0.005;

inline void Expect_registered_picture_shown(QWidget& box, const std::string& name)
{
    SCOPED_TRACE(name);
    ASSERT_TRUE(box.isVisible());
    ASSERT_FALSE(box.size().isEmpty());
    const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected(shown.size(), QImage::Format_RGB32);
    expected.fill(box.palette().color(QPalette::Window));
    QPainter painter(&expected);
    painter.drawPixmap(0, 0, Render_registered_picture(name, box.size(), box.devicePixelRatioF()));
    painter.end();
    EXPECT_EQ(shown, expected) << "the box of " << box.width() << " x " << box.height() << " pixels";
    const int w = shown.width() / 2, h = shown.height() / 2;
    for (const QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
        EXPECT_GE(Drawn_share(shown.copy(QRect(corner, QSize(w, h)))), least_drawn_share_per_quarter)
            << "the quarter at " << corner.x() << ", " << corner.y();
}
