#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <initializer_list>
#include <memory>
#include <utility>

// A row read as a map from column name to value. The column names are shared by every row of
// one result and the values sit in one list, so a row costs one allocation rather than a tree
// node per column; names a record adds later are kept beside them.
class DataRow
{
public:
    using Names = std::shared_ptr<const QStringList>;

    DataRow() = default;
    DataRow(Names names, QList<QVariant> values) : m_names(std::move(names)), m_values(std::move(values)) {}
    // As a map given by hand (tests, rows built in code).
    DataRow(const QVariantMap &map)
    {
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            m_extra.append({it.key(), it.value()});
    }

    DataRow(std::initializer_list<std::pair<QString, QVariant>> list) : DataRow(QVariantMap(list)) {}

    QVariant value(const QString &name, const QVariant &fallback = QVariant()) const
    {
        if (const QVariant *found = find(name))
            return *found;
        return fallback;
    }
    QVariant operator[](const QString &name) const { return value(name); }
    bool contains(const QString &name) const { return find(name) != nullptr; }

    void insert(const QString &name, const QVariant &value)
    {
        const qsizetype column = m_names ? m_names->indexOf(name) : -1;
        if (column >= 0 && column < m_values.size()) {
            m_values[column] = value;
            return;
        }
        for (auto &[key, held] : m_extra) {
            if (key == name) {
                held = value;
                return;
            }
        }
        // Records add their few marks one by one: one allocation for them all.
        if (m_extra.isEmpty())
            m_extra.reserve(4);
        m_extra.append({name, value});
    }
    qsizetype remove(const QString &name)
    {
        const qsizetype column = m_names ? m_names->indexOf(name) : -1;
        if (column >= 0) {
            // Rare: this row stops sharing its names.
            QStringList names = *m_names;
            names.removeAt(column);
            m_names = std::make_shared<const QStringList>(std::move(names));
            m_values.removeAt(column);
            return 1;
        }
        for (qsizetype i = 0; i < m_extra.size(); ++i) {
            if (m_extra.at(i).first == name) {
                m_extra.removeAt(i);
                return 1;
            }
        }
        return 0;
    }

    qsizetype size() const { return m_values.size() + m_extra.size(); }
    bool isEmpty() const { return size() == 0; }
    // In key order, as a map gives them.
    QStringList keys() const { return toMap().keys(); }

    // The value of the first name in key order.
    QVariant first() const { return toMap().first(); }

    QVariantMap toMap() const
    {
        QVariantMap map;
        for (qsizetype i = 0; i < m_values.size(); ++i)
            map.insert(m_names->at(i), m_values.at(i));
        for (const auto &[name, value] : m_extra)
            map.insert(name, value);
        return map;
    }
    operator QVariantMap() const { return toMap(); }

    friend bool operator==(const DataRow &a, const DataRow &b) { return a.toMap() == b.toMap(); }
    friend bool operator!=(const DataRow &a, const DataRow &b) { return !(a == b); }
    friend bool operator==(const DataRow &a, const QVariantMap &b) { return a.toMap() == b; }
    friend bool operator==(const QVariantMap &a, const DataRow &b) { return a == b.toMap(); }

private:
    const QVariant *find(const QString &name) const
    {
        if (m_names) {
            for (qsizetype i = 0; i < m_values.size(); ++i) {
                if (m_names->at(i) == name)
                    return &m_values.at(i);
            }
        }
        for (const auto &[key, value] : m_extra) {
            if (key == name)
                return &value;
        }
        return nullptr;
    }

    Names m_names;
    QList<QVariant> m_values;
    QList<std::pair<QString, QVariant>> m_extra;
};

// The rows as plain maps, for code that hands them on whole (as an upload does).
inline QList<QVariantMap> toMaps(const QList<DataRow> &rows)
{
    QList<QVariantMap> maps;
    maps.reserve(rows.size());
    for (const DataRow &row : rows)
        maps.append(row.toMap());
    return maps;
}
