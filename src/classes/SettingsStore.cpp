#include "SettingsStore.h"

#include "Paths.h"

#include <QDir>
#include <QSettings>

namespace {
QString g_file;
}

void SettingsStore::setFile(const QString &file)
{
    g_file = file;
}

QString SettingsStore::file()
{
    if (!g_file.isEmpty())
        return g_file;
    return QDir(Paths::storageFolder()).filePath(QStringLiteral("settings.ini"));
}

void SettingsStore::save(const QString &key, const QVariantMap &record)
{
    QSettings settings(file(), QSettings::IniFormat);
    settings.remove(key);
    settings.setValue(key, record);
    settings.sync();
}

std::optional<QVariantMap> SettingsStore::load(const QString &key, const QString &typeAlias)
{
    QSettings settings(file(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return std::nullopt;
    const QVariant value = settings.value(key);
    if (value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = value.toMap();
    if (map.value(QStringLiteral("type")).toString() != typeAlias)
        return std::nullopt;
    return map;
}
