// Fonts: the font names the windows use ("Arial", "MS Sans Serif", "Times New Roman") are drawn with the
// metric-compatible Liberation fonts, registered once at start-up.
#pragma once
#include <QFont>
#include <string>

void Register_font_substitutions();
// A font by the windows' name, size in points and weight.
QFont Font_named(const std::string& name, double points, bool bold);
