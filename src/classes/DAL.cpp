#include "DAL.h"

#include "Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sqlite3.h>

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include <algorithm>

const QString DAL::FOLDER_ASSETS = QStringLiteral("assets/data");

DatabaseError::DatabaseError(const QString &message, int code)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_code(code)
{
}

SqlStatement::SqlStatement(sqlite3_stmt *stmt, QString text)
    : m_stmt(stmt)
    , m_text(std::move(text))
{
}

SqlStatement::~SqlStatement()
{
    sqlite3_finalize(m_stmt);
}

namespace {

constexpr int BUSY_TIMEOUT_MS = 5000;

void bindValue(sqlite3_stmt *stmt, int index, const QVariant &value)
{
    if (!value.isValid() || value.isNull()) {
        sqlite3_bind_null(stmt, index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        sqlite3_bind_int64(stmt, index, value.toBool() ? 1 : 0);
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        sqlite3_bind_int64(stmt, index, value.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(stmt, index, value.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        sqlite3_bind_blob(stmt, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    default: {
        const QByteArray utf8 = value.toString().toUtf8();
        sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

// One engine call per column: the value's own readers take no connection lock (the
// connection belongs to one thread).
QVariant columnValue(sqlite3_stmt *stmt, int column)
{
    sqlite3_value *value = sqlite3_column_value(stmt, column);
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_value_int64(value)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(value));
    case SQLITE_TEXT: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
        return QVariant(QString::fromUtf8(text, sqlite3_value_bytes(value)));
    }
    case SQLITE_BLOB: {
        const auto *blob = static_cast<const char *>(sqlite3_value_blob(value));
        return QVariant(QByteArray(blob, sqlite3_value_bytes(value)));
    }
    default:
        return QVariant();
    }
}

// Flushes the file's data to the disk itself, not only to the system's cache.
bool syncToDisk(int fd)
{
#if defined(Q_OS_WIN)
    return _commit(fd) == 0;
#else
    return ::fsync(fd) == 0;
#endif
}

// Copies under a temporary name, flushed to disk before the rename, so that neither a kill nor
// a power loss leaves a half-written file under the working name.
void copyShippedDatabase(const QString &shipped, const QString &working)
{
    const QString partial = working + QStringLiteral(".partial");
    QFile source(shipped);
    QFile target(partial);
    auto fail = [&](const QString &why) {
        target.close();
        QFile::remove(partial);
        throw DatabaseError(QStringLiteral("Cannot copy the database to %1: %2").arg(working, why));
    };

    if (!source.open(QIODevice::ReadOnly))
        fail(source.errorString());
    // Truncates whatever an interrupted copy left under this name.
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail(target.errorString());
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 read = source.read(buffer.data(), buffer.size());
        if (read < 0)
            fail(source.errorString());
        if (read == 0)
            break;
        if (target.write(buffer.constData(), read) != read)
            fail(target.errorString());
    }
    if (!target.flush() || !syncToDisk(target.handle()))
        fail(target.errorString());
    target.close();
    QFile::setPermissions(partial, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!QFile::rename(partial, working))
        fail(QStringLiteral("the copy could not be renamed"));
#if !defined(Q_OS_WIN)
    // The rename itself lives in the folder's entry.
    const int folder = ::open(QFile::encodeName(QFileInfo(working).absolutePath()).constData(), O_RDONLY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
#endif
}

} // namespace

QString DAL::sessionDBFile()
{
    return QDir(Paths::storageFolder()).filePath(QStringLiteral("PLVR.db"));
}

QString DAL::shippedDBFile()
{
    return QDir(Paths::installFolder()).filePath(FOLDER_ASSETS + QStringLiteral("/PLVR.db"));
}

DAL::DAL()
{
    const QString working = sessionDBFile();
    if (!QFileInfo::exists(working)) {
        const QString shipped = shippedDBFile();
        if (!QFileInfo::exists(shipped))
            throw DatabaseError(QStringLiteral("Cannot find the database in this app"));
        copyShippedDatabase(shipped, working);
        Paths::setDoNotBackUp(working);
    }

    const QByteArray path = QFile::encodeName(working);
    sqlite3 *opened = nullptr;
    const int rc = sqlite3_open_v2(path.constData(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = opened ? QString::fromUtf8(sqlite3_errmsg(opened)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(opened);
        throw DatabaseError(message, rc);
    }
    conn = opened;
    // Another instance or the upgrade chain's connections may hold the file for a moment.
    sqlite3_busy_timeout(conn, BUSY_TIMEOUT_MS);
}

DAL::~DAL()
{
    dispose();
}

void DAL::dispose()
{
    if (!conn)
        return;
    if (!sqlite3_get_autocommit(conn))
        sqlite3_exec(conn, "ROLLBACK", nullptr, nullptr, nullptr);
    statements.clear();
    // close_v2 defers the close until statements still held elsewhere are finalised.
    sqlite3_close_v2(conn);
    conn = nullptr;
}

void DAL::ensureOpen() const
{
    if (!conn)
        throw DatabaseError(QStringLiteral("The database connection is closed"));
}

void DAL::fail(const QString &context) const
{
    QString message = QString::fromUtf8(sqlite3_errmsg(conn));
    if (!context.isEmpty())
        message = context + QStringLiteral(": ") + message;
    throw DatabaseError(message, sqlite3_errcode(conn));
}

void DAL::exec(const char *sql)
{
    ensureOpen();
    if (sqlite3_exec(conn, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(QString());
}

bool DAL::inTransaction() const
{
    return conn && !sqlite3_get_autocommit(conn);
}

void DAL::beginTransaction()
{
    ensureOpen();
    if (inTransaction())
        throw DatabaseError(QStringLiteral("A transaction is already open on this connection"));
    exec("BEGIN");
}

void DAL::commitTransaction()
{
    ensureOpen();
    if (!inTransaction())
        throw DatabaseError(QStringLiteral("No transaction is open on this connection"));
    exec("COMMIT");
}

void DAL::rollbackTransaction()
{
    if (inTransaction())
        exec("ROLLBACK");
}

SqlStatementPtr DAL::prepareSqlStatement(const QString &text, const QString &name)
{
    ensureOpen();
    if (!name.isEmpty()) {
        const auto found = statements.constFind(name);
        if (found != statements.constEnd())
            return found.value();
    }

    const QByteArray utf8 = text.toUtf8();
    sqlite3_stmt *stmt = nullptr;
    const char *tail = nullptr;
    if (sqlite3_prepare_v2(conn, utf8.constData(), int(utf8.size()), &stmt, &tail) != SQLITE_OK)
        fail(QString());
    if (!stmt)
        throw DatabaseError(QStringLiteral("The statement text is empty"));
    auto statement = SqlStatementPtr(new SqlStatement(stmt, text));

    // One statement per text: a second one would silently never run.
    if (tail && *tail) {
        sqlite3_stmt *rest = nullptr;
        const char *ignored = nullptr;
        const int rc = sqlite3_prepare_v2(conn, tail, -1, &rest, &ignored);
        sqlite3_finalize(rest);
        if (rc != SQLITE_OK || rest)
            throw DatabaseError(QStringLiteral("A statement text holds more than one statement"));
    }

    if (!name.isEmpty())
        statements.insert(name, statement);
    return statement;
}

qint64 DAL::step(SqlStatement &statement, const std::function<bool(sqlite3_stmt *)> &row)
{
    ensureOpen();
    sqlite3_stmt *stmt = statement.m_stmt;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    for (auto it = statement.parameters.constBegin(); it != statement.parameters.constEnd(); ++it) {
        int index = 0;
        for (const auto &known : std::as_const(statement.m_parameterIndexes)) {
            if (known.first == it.key()) {
                index = known.second;
                break;
            }
        }
        if (index == 0) {
            QString key = it.key();
            if (!key.startsWith(QLatin1Char('@')) && !key.startsWith(QLatin1Char(':')) && !key.startsWith(QLatin1Char('$')))
                key.prepend(QLatin1Char('@'));
            index = sqlite3_bind_parameter_index(stmt, key.toUtf8().constData());
            if (index == 0)
                throw DatabaseError(QStringLiteral("The statement has no parameter ") + key);
            statement.m_parameterIndexes.append({it.key(), index});
        }
        bindValue(stmt, index, it.value());
    }
    // A parameter left unbound would run as NULL and quietly match nothing.
    if (statement.parameters.size() < sqlite3_bind_parameter_count(stmt))
        throw DatabaseError(QStringLiteral("Not every parameter of the statement is set"));

    for (;;) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            if (!row(stmt))
                break;
        } else if (rc == SQLITE_DONE) {
            break;
        } else {
            const QString message = QString::fromUtf8(sqlite3_errmsg(conn));
            const int code = sqlite3_errcode(conn);
            sqlite3_reset(stmt);
            throw DatabaseError(message, code);
        }
    }
    const qint64 changed = sqlite3_stmt_readonly(stmt) ? 0 : sqlite3_changes64(conn);
    sqlite3_reset(stmt);
    return changed;
}

SqlResult DAL::executeSqlStatement(SqlStatement &statement, qsizetype maxRows)
{
    SqlResult result;
    bool first = true;
    result.rowsAffected = step(statement, [&](sqlite3_stmt *stmt) {
        if (maxRows >= 0 && result.data.size() >= maxRows)
            return false;
        // Read after the first step: a statement re-prepared for a changed schema may
        // return other columns than it had when it was prepared.
        if (first && statement.m_columnsPrepared != sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_REPREPARE, 0)) {
            QMap<QString, int> byName;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c)
                byName.insert(QString::fromUtf8(sqlite3_column_name(stmt, c)), c);
            statement.m_columns.clear();
            QStringList names;
            for (auto it = byName.constBegin(); it != byName.constEnd(); ++it) {
                statement.m_columns.append(it.value());
                names.append(it.key());
            }
            statement.m_names = std::make_shared<const QStringList>(std::move(names));
            statement.m_columnsPrepared = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
        }
        if (first) {
            // A statement mostly returns about as many rows as last time.
            const qsizetype expected = std::max<qsizetype>(statement.m_lastRowCount, 1);
            result.data.reserve(maxRows >= 0 ? std::min(maxRows, expected) : expected);
        }
        first = false;
        QList<QVariant> values;
        values.reserve(statement.m_columns.size());
        for (int column : std::as_const(statement.m_columns))
            values.append(columnValue(stmt, column));
        result.data.append(DataRow(statement.m_names, std::move(values)));
        return maxRows < 0 || result.data.size() < maxRows;
    });
    statement.m_lastRowCount = result.data.size();
    result.lastInsertRowId = sqlite3_last_insert_rowid(conn);
    return result;
}

int DAL::getVersionNumber()
{
    try {
        const SqlResult result = executeUnnamed(QStringLiteral("SELECT versionNumber FROM versionNumber"));
        if (result.data.isEmpty())
            return 1;
        return result.data.first().value(QStringLiteral("versionNumber")).toInt();
    } catch (const DatabaseError &e) {
        // Read as 1, a file another connection holds would start the chain at script 2.
        const int primary = e.code() & 0xff;
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
            throw;
        return 1;
    }
}

namespace {

// Each {name} in a statement's text stands for :/sql/fragments/<name>.sql, text that several
// statements share (the question columns), so that it is written once.
QString withFragments(QString text)
{
    static const QRegularExpression placeholder(QStringLiteral("\\{(\\w+)\\}"));
    for (QRegularExpressionMatch match = placeholder.match(text); match.hasMatch(); match = placeholder.match(text)) {
        QFile file(QStringLiteral(":/sql/fragments/") + match.captured(1) + QStringLiteral(".sql"));
        if (!file.open(QIODevice::ReadOnly))
            throw DatabaseError(QStringLiteral("No statement fragment is named ") + match.captured(1));
        text.replace(match.capturedStart(), match.capturedLength(), QString::fromUtf8(file.readAll()).trimmed());
    }
    return text;
}

} // namespace

SqlStatement &DAL::namedStatement(const QString &name)
{
    ensureOpen();
    const auto found = statements.constFind(name);
    if (found != statements.constEnd())
        return *found.value();
    return *prepareSqlStatement(namedStatementText(name), name);
}

QString DAL::namedStatementText(const QString &name)
{
    QFile file(QStringLiteral(":/sql/") + name + QStringLiteral(".sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw DatabaseError(QStringLiteral("No statement is named ") + name);
    return withFragments(QString::fromUtf8(file.readAll()));
}

SqlResult DAL::executeNamed(const QString &name, const QVariantMap &parameters, qsizetype maxRows)
{
    SqlStatement &statement = namedStatement(name);
    statement.parameters = parameters;
    return executeSqlStatement(statement, maxRows);
}

SqlResult DAL::executeUnnamed(const QString &text, const QVariantMap &parameters)
{
    SqlStatementPtr statement = prepareSqlStatement(text);
    statement->parameters = parameters;
    return executeSqlStatement(*statement);
}

DALTransaction::DALTransaction(DAL &dal)
    : m_dal(dal)
{
    m_dal.beginTransaction();
}

DALTransaction::~DALTransaction()
{
    if (!m_done) {
        try {
            m_dal.rollbackTransaction();
        } catch (...) {
        }
    }
}

void DALTransaction::commit()
{
    m_dal.commitTransaction();
    m_done = true;
}
