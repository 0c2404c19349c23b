// Fonts: the font names the windows and drawings use ("Arial", "MS Sans Serif", "Times New Roman", in any
// case and with "_" for a blank, as the drawings spell them) are drawn with the metric-compatible Liberation
// fonts.
#pragma once
#include <QFont>
#include <QString>
#include <string>

void Register_font_substitutions();
// The family a font name is drawn with: Liberation Sans or Serif for the three names, else the name itself.
QString Font_family(const std::string& name);
// A font by the windows' name, size in points and weight.
QFont Font_named(const std::string& name, double points, bool bold);
