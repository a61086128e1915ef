#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include "DataRow.h"

#include <memory>

// Typed reads of a record's row: integers as 32-bit (absent reads 0), flags as 0/1 -> bool;
// the changes a record's setters make; and the records of a finder's rows.
namespace RecordRow {
inline qint32 toInt(const DataRow &data, const QString &name)
{
    return qint32(data.value(name).toLongLong());
}
inline qint64 toInt64(const DataRow &data, const QString &name)
{
    return data.value(name).toLongLong();
}
inline bool toBool(const DataRow &data, const QString &name)
{
    const QVariant v = data.value(name);
    return v.typeId() == QMetaType::Bool ? v.toBool() : v.toLongLong() != 0;
}
inline double toReal(const DataRow &data, const QString &name)
{
    return data.value(name).toDouble();
}
inline QString toText(const DataRow &data, const QString &name)
{
    return data.value(name).toString();
}

// A setter's change: the record's propertyChange when the value differs, the row left as
// it was (a row that mirrors the database).
template<typename Record, typename T>
void announce(Record &record, const char *name, const T &oldValue, const T &newValue)
{
    if (oldValue != newValue)
        emit record.propertyChange(QString::fromLatin1(name), QVariant::fromValue(oldValue),
                                   QVariant::fromValue(newValue));
}

// A setter's change stored in the record's row first, then announced.
template<typename Record, typename T>
void store(Record &record, const char *name, const T &oldValue, const T &newValue)
{
    if (oldValue == newValue)
        return;
    record.data.insert(QString::fromLatin1(name), QVariant::fromValue(newValue));
    announce(record, name, oldValue, newValue);
}

// A new record holding the row as it came.
template<typename T>
std::shared_ptr<T> holding(DataRow row)
{
    auto record = std::make_shared<T>();
    record->data = std::move(row);
    return record;
}

// The record of a finder's first row; none when the statement found no row.
template<typename T>
std::shared_ptr<T> one(const QList<DataRow> &rows)
{
    return rows.isEmpty() ? nullptr : T::readFromDataRow(rows.first());
}

// A record for each row, in the rows' order. The rows are taken over, so each record ends
// up the only holder of its row and can add to it without copying it.
template<typename T>
QList<std::shared_ptr<T>> all(QList<DataRow> rows)
{
    QList<std::shared_ptr<T>> list;
    list.reserve(rows.size());
    for (DataRow &row : rows)
        list.append(T::readFromDataRow(std::move(row)));
    return list;
}

// As all(), with each record's position written into its row as itemIndex, so a list
// reading the row by name finds position 0 as well.
template<typename T>
QList<std::shared_ptr<T>> numbered(QList<DataRow> rows)
{
    QList<std::shared_ptr<T>> list = all<T>(std::move(rows));
    for (qsizetype i = 0; i < list.size(); ++i)
        list.at(i)->data.insert(QStringLiteral("itemIndex"), int(i));
    return list;
}
} // namespace RecordRow
