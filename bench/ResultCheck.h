#pragma once

#include <QString>

#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

// What an operation produced, folded into one number, so that the two sides of a ratio can be
// shown to have done the same work before either is timed. A row whose sides disagree fails
// the run.
namespace ResultCheck {

class Digest
{
public:
    Digest &add(std::string_view bytes)
    {
        // The length first, so that "ab" + "c" and "a" + "bc" differ.
        mix(bytes.size());
        for (unsigned char c : bytes)
            byte(c);
        return *this;
    }
    Digest &add(const QString &text) { return add(std::string_view(text.toStdString())); }
    Digest &add(const std::string &text) { return add(std::string_view(text)); }
    Digest &add(std::int64_t value)
    {
        mix(std::uint64_t(value));
        return *this;
    }
    Digest &add(int value) { return add(std::int64_t(value)); }
    Digest &add(bool value) { return add(std::int64_t(value ? 1 : 0)); }
    std::uint64_t value() const { return m_value; }
    // Eight hex digits, enough to tell two results apart in a table.
    std::string shortText() const
    {
        char text[17];
        std::snprintf(text, sizeof text, "%08x", unsigned(m_value ^ (m_value >> 32)));
        return text;
    }

private:
    void byte(unsigned char c)
    {
        m_value ^= c;
        m_value *= 0x100000001b3ULL; // FNV-1a
    }
    void mix(std::uint64_t v)
    {
        for (int i = 0; i < 8; ++i)
            byte((unsigned char)(v >> (8 * i)));
    }
    std::uint64_t m_value = 0xcbf29ce484222325ULL;
};

// Columns that hold a time.
inline bool isTimeColumn(std::string_view name)
{
    return name.rfind("date", 0) == 0 || name.rfind("when", 0) == 0;
}

// The two sides write the present a moment apart, so a time of the last day counts only as
// such; an older one (set up beforehand or received) must be the same on both.
inline std::int64_t comparableTime(std::int64_t when)
{
    const std::int64_t lastDay = std::int64_t(std::time(nullptr)) - 24 * 60 * 60;
    return when > lastDay ? -1 : when;
}

// Every row of the tables, in rowid order, the times of the write reduced to their being one.
inline Digest storedRows(const std::string &file, const std::vector<std::string> &tables)
{
    Digest digest;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return digest.add(std::string_view("cannot open ")).add(file);
    }
    for (const std::string &table : tables) {
        digest.add(table);
        sqlite3_stmt *st = nullptr;
        const std::string sql = "SELECT * FROM " + table + " ORDER BY rowid";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            digest.add(std::string_view(sqlite3_errmsg(db)));
            continue;
        }
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                if (isTimeColumn(sqlite3_column_name(st, c))) {
                    digest.add(sqlite3_column_type(st, c)).add(comparableTime(sqlite3_column_int64(st, c)));
                } else {
                    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(st, c));
                    digest.add(sqlite3_column_type(st, c)).add(std::string_view(text ? text : ""));
                }
            }
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return digest;
}

// Every table of the file by name, and the schema itself, as storedRows reads them.
inline Digest wholeFile(const std::string &file)
{
    std::vector<std::string> tables;
    Digest schema;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT type, name, sql FROM sqlite_master ORDER BY type, name", -1, &st, nullptr)
            == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                const auto *type = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
                const auto *name = reinterpret_cast<const char *>(sqlite3_column_text(st, 1));
                const auto *sql = reinterpret_cast<const char *>(sqlite3_column_text(st, 2));
                schema.add(std::string_view(type ? type : "")).add(std::string_view(name ? name : ""))
                    .add(std::string_view(sql ? sql : ""));
                if (type && std::string_view(type) == "table" && name && std::string_view(name).rfind("sqlite_", 0) != 0)
                    tables.emplace_back(name);
            }
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    Digest rows = storedRows(file, tables);
    return rows.add(std::int64_t(schema.value()));
}

// The two sides' results of each row of a table, kept to print beside its times.
struct Row
{
    std::string name;
    Digest first, second;
    bool same() const { return first.value() == second.value(); }
};

class Checks
{
public:
    void add(const std::string &name, const Digest &first, const Digest &second)
    {
        rows.push_back({name, first, second});
    }
    const Row *find(const std::string &name) const
    {
        for (const Row &row : rows)
            if (row.name == name)
                return &row;
        return nullptr;
    }
    // "a1b2c3d4=a1b2c3d4", or with "!=" and a note when the sides differ.
    std::string text(const std::string &name) const
    {
        const Row *row = find(name);
        if (!row)
            return "unchecked";
        return row->first.shortText() + (row->same() ? "=" : "!=") + row->second.shortText();
    }
    // Prints each row that differs; true when none does.
    bool allSame() const
    {
        bool same = true;
        for (const Row &row : rows) {
            if (!row.same()) {
                std::fprintf(stderr, "%s: the two sides' results differ (%s)\n", row.name.c_str(), text(row.name).c_str());
                same = false;
            }
        }
        return same;
    }

private:
    std::vector<Row> rows;
};

} // namespace ResultCheck
