#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

// Typed reads of a record's row: integers as 32-bit (absent reads 0), flags as 0/1 -> bool.
namespace RecordRow {
inline qint32 toInt(const QVariantMap &data, const QString &name)
{
    return qint32(data.value(name).toLongLong());
}
inline qint64 toInt64(const QVariantMap &data, const QString &name)
{
    return data.value(name).toLongLong();
}
inline bool toBool(const QVariantMap &data, const QString &name)
{
    const QVariant v = data.value(name);
    return v.typeId() == QMetaType::Bool ? v.toBool() : v.toLongLong() != 0;
}
inline double toReal(const QVariantMap &data, const QString &name)
{
    return data.value(name).toDouble();
}
inline QString toText(const QVariantMap &data, const QString &name)
{
    return data.value(name).toString();
}
} // namespace RecordRow
