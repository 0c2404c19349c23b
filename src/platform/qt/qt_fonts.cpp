// Font substitutions.
#include "platform/qt/qt_fonts.h"

void Register_font_substitutions()
{
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
}

QString Font_family(const std::string& name)
{
    // "Times_new roman" and "Ms Sans serif" are the same fonts as "Times New Roman" and "MS Sans Serif".
    const QString key = QString::fromStdString(name).replace('_', ' ').simplified().toLower();
    if (key == "arial" || key == "ms sans serif")
        return QStringLiteral("Liberation Sans");
    if (key == "times new roman")
        return QStringLiteral("Liberation Serif");
    return QString::fromStdString(name);
}

QFont Font_named(const std::string& name, double points, bool bold)
{
    QFont font(Font_family(name));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
