// Colour numbers (Windows BGR, red in the low byte) on Qt widgets: conversion, and fore and back colours set
// so that they read back as the number written.
#pragma once
#include <QColor>

#include "platform/colors.h"

class QWidget;

// The two system colours through the application palette (base and text).
QColor To_qcolor(Bgr_color color);
Bgr_color To_bgr(const QColor& color);

void Apply_fore_color(QWidget& widget, Bgr_color color);
void Apply_back_color(QWidget& widget, Bgr_color color);
Bgr_color Fore_color_of(const QWidget& widget);
Bgr_color Back_color_of(const QWidget& widget);
