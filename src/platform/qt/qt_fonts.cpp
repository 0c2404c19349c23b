// Font substitutions.
#include "platform/qt/qt_fonts.h"

void Register_font_substitutions()
{
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
}

QFont Font_named(const std::string& name, double points, bool bold)
{
    QFont font(QString::fromStdString(name));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
