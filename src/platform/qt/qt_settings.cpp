// Settings kept with QSettings.
#include "platform/qt/qt_settings.h"

#include <QSettings>

namespace {
QString q(const std::string& s)
{
    return QString::fromStdString(s);
}
}

std::string Qt_settings::value(const std::string& app, const std::string& section, const std::string& key) const
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, q(app));
    return settings.value(q(section) + "/" + q(key)).toString().toStdString();
}

void Qt_settings::set_value(const std::string& app, const std::string& section, const std::string& key,
                            const std::string& value)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, q(app));
    settings.setValue(q(section) + "/" + q(key), q(value));
}

std::vector<std::string> Qt_settings::section_values(const std::string& app, const std::string& section) const
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, q(app));
    settings.beginGroup(q(section));
    std::vector<std::string> values;
    for (const QString& key : settings.childKeys())
        values.push_back(settings.value(key).toString().toStdString());
    return values;
}
