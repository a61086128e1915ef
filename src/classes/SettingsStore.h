#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// A persisted key-value store holding whole records (maps tagged with their type alias).
// Backed by an INI file in the private storage folder unless a test names another file.
class SettingsStore
{
public:
    static void setFile(const QString &file); // empty: the default file
    static QString file();

    static void save(const QString &key, const QVariantMap &record);
    // The record under key, when one is stored and carries the expected type alias.
    static std::optional<QVariantMap> load(const QString &key, const QString &typeAlias);
};
