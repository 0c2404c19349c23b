// Settings kept with QSettings.
#include "platform/qt/qt_settings.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QSettings>
#include <cstdint>

namespace {
QString q(const std::string& s)
{
    return QString::fromStdString(s);
}
}

std::string Qt_settings::value(const std::string& app, const std::string& section, const std::string& key) const
{
    // Each call opens its own QSettings for app; a key never set reads as "".
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, q(app));
    // Keys are "section/key", as "Files/RecentFile1".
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
    // Inside the group, childKeys lists only the section's own keys, not those of subgroups.
    settings.beginGroup(q(section));
    std::vector<std::string> values;
    for (const QString& key : settings.childKeys())
        values.push_back(settings.value(key).toString().toStdString());
    return values;
}

namespace {
// For example 5 s and 2,500,000 ns give 5002 ms; the remainder below a millisecond is dropped.
int64_t milliseconds(const timespec& t)
{
    return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}
}

void Qt_settings::change_values(const std::string& app, const std::string& section,
                                const std::vector<Change>& changes)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, q(app));
    // The settings file's path in the local 8-bit encoding, as stat and utimensat take it.
    const QByteArray file = settings.fileName().toLocal8Bit();
    struct stat before {};
    // A file that did not exist before has no earlier time to pass, so it gets no adjustment.
    const bool existed = ::stat(file.constData(), &before) == 0;
    for (const Change& change : changes) {
        const QString key = q(section) + "/" + q(change.key);
        if (change.value)
            settings.setValue(key, q(*change.value));
        else
            settings.remove(key);
    }
    // sync writes the changes out before the file's time is compared.
    settings.sync();
    struct stat after {};
    // Nothing to do if the file was new, cannot be read now, or its time already moved past the
    // earlier one in whole milliseconds.
    if (!existed || ::stat(file.constData(), &after) != 0 ||
        milliseconds(after.st_mtim) > milliseconds(before.st_mtim))
        return;
    // For example an earlier time of 5002 ms gives 5003 ms, set as 5 s and 3,000,000 ns.
    const int64_t later = milliseconds(before.st_mtim) + 1;
    const timespec modified = {static_cast<time_t>(later / 1000), static_cast<long>(later % 1000) * 1000000};
    // UTIME_OMIT leaves the access time as it is; only the modification time is set.
    const timespec times[2] = {{0, UTIME_OMIT}, modified};
    // A failure to set the time is ignored; the values themselves are already written.
    static_cast<void>(::utimensat(AT_FDCWD, file.constData(), times, 0));
}

std::string Qt_settings::lock_path(const std::string& app) const
{
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, q(app));
    // The lock file lies beside the settings file, with ".flock" added to the same name.
    return settings.fileName().toStdString() + ".flock";
}
