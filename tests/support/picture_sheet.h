// Registered pictures rendered offscreen for the tests: how much of an image or a button is drawn, and a
// contact sheet of a group's pictures at pixel ratios 1 and 2 written to the build folder for a person to
// look at.
#pragma once
#include <QImage>
#include <QSize>
#include <QString>
#include <string>
#include <vector>

class QAbstractButton;

struct Sheet_picture {
    std::string name;
    QSize size;  // logical pixels
};

// The named picture at `size` logical pixels on a screen of the pixel ratio, on a transparent ground.
QImage Rendered_picture(const std::string& name, QSize size, qreal ratio);
// The part of the image that differs from its commonest colour, the ground it is drawn on.
double Drawn_share(const QImage& image);
// The part of the image that, laid on white, is not white.
double Share_unlike_white(const QImage& image);
// The part of the button's pixels that its picture changes: the button as shown against the same button
// without its icon.
double Button_picture_share(QAbstractButton& button);
// Cells in rows across a sheet: each name, then its picture at ratio 1 beside itself at ratio 2, on the grey
// of a button face. False when the file cannot be written.
bool Write_contact_sheet(const std::vector<Sheet_picture>& pictures, const QString& path);
