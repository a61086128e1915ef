#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include "DataRow.h"

#include <functional>
#include <memory>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

// A failure of the database engine (or of the working file), carrying the engine's message.
class DatabaseError : public std::runtime_error
{
public:
    explicit DatabaseError(const QString &message, int code = 0);
    QString message() const { return m_message; }
    // The engine's result code (as SQLITE_BUSY); 0 for failures of our own.
    int code() const { return m_code; }

private:
    QString m_message;
    int m_code = 0;
};

// The rows a statement returned, in order, each a map from column name (or alias) to value:
// whole numbers as qint64, reals as double, texts as QString, NULL as an invalid QVariant.
struct SqlResult
{
    QList<DataRow> data;
    qint64 rowsAffected = 0;
    qint64 lastInsertRowId = 0;
};

// A statement prepared on one connection. Its parameters ("@name" -> value) stay set from
// one run to the next until they are set again.
class SqlStatement
{
public:
    ~SqlStatement();
    SqlStatement(const SqlStatement &) = delete;
    SqlStatement &operator=(const SqlStatement &) = delete;

    QString text() const { return m_text; }
    QVariantMap parameters;

private:
    friend class DAL;
    SqlStatement(sqlite3_stmt *stmt, QString text);
    sqlite3_stmt *m_stmt = nullptr;
    QString m_text;
    // Shared by every row of every run: each distinct column name in key order (m_names) and the
    // column it is read from (the last of a repeated name), valid for the statement as prepared when
    // m_columnsPrepared was taken (the engine re-prepares it after a schema change).
    QList<int> m_columns;
    DataRow::Names m_names;
    int m_columnsPrepared = -1;
    // Rows the last run returned: room for as many is made up front in the next one.
    qsizetype m_lastRowCount = 0;
    // Each parameter name as given, with its index in the statement.
    QList<std::pair<QString, int>> m_parameterIndexes;
};

using SqlStatementPtr = std::shared_ptr<SqlStatement>;

// The only class that talks to the database engine: one synchronous connection to the
// working database, a cache of named statements, and one level of transactions.
class DAL : public QObject
{
    Q_OBJECT
public:
    static const QString FOLDER_ASSETS;

    // The working database file, "PLVR.db" in the private storage folder.
    static QString sessionDBFile();
    // The shipped database in the install folder.
    static QString shippedDBFile();

    // Makes sure the working database exists (copying the shipped one on first run) and
    // opens it. Throws DatabaseError.
    DAL();
    ~DAL() override;

    void dispose();
    bool isOpen() const { return conn != nullptr; }
    bool inTransaction() const;

    void beginTransaction();
    void commitTransaction();
    // Rolling back with no transaction open does nothing: failure paths call it freely.
    void rollbackTransaction();

    SqlStatementPtr prepareSqlStatement(const QString &text, const QString &name = QString());
    // With maxRows of 0 or more, reading stops once that many rows are held: they are the
    // first rows of the full result, in its order.
    SqlResult executeSqlStatement(SqlStatement &statement, qsizetype maxRows = -1);
    // 1 when the table is missing or empty. A busy or locked file raises instead: it says
    // nothing about the version.
    int getVersionNumber();

    // Runs the named statement whose text is compiled in as :/sql/<name>.sql, with exactly
    // these parameters bound.
    SqlResult executeNamed(const QString &name, const QVariantMap &parameters = {}, qsizetype maxRows = -1);
    // Prepares the text afresh (nothing cached) and runs it.
    SqlResult executeUnnamed(const QString &text, const QVariantMap &parameters = {});
    // The text of :/sql/<name>.sql with its shared fragments written in. Throws DatabaseError.
    static QString namedStatementText(const QString &name);

    void sqlStatement_errorHandler(const QString &message) { Q_UNUSED(message); }

    // ---- users ----
    QList<DataRow> getUsers();
    // The texts addUser runs, in order: the users row (@id, @displayName, @username, @password,
    // @testTypeId), then the progress rows (@id).
    static const QStringList &addUserStatements();
    QList<DataRow> getUser(int id);
    // The rows of that username and test type whose stored credential matches the password.
    QList<DataRow> getUserByUsernameAndPassword(const QString &username, const QString &password, int testTypeId);
    // The users row (its credential hashed here) and every progress row of its test type.
    // Opens no transaction: the caller wraps it. Returns the given id.
    int addUser(int id, const QString &displayName, const QString &username, const QString &password, int testTypeId);
    // The same rows with a credential made beforehand by OfflineCredential::hash; any other
    // value is refused (std::logic_error) before anything is written.
    int addUserWithCredential(int id, const QString &displayName, const QString &username, const QString &credential,
                              int testTypeId);
    // Stores a fresh hash of the password; true when a row changed.
    bool updateUserAccountStatus(int userId, const QString &password);
    void updateUserDeviceId(int userId, int deviceId);



    // ---- synchronisation marks of a user ----
    void updateUserHighestSeenServerQuestionHistoryID(int userId, qint64 id);
    void updateUserHighestSeenServerMockTestID(int userId, qint64 id);
    void updateUserDateLastSynced(int userId, qint64 date);



    // ---- totals ----
    // Recomputes every stored total of the user; opens no transaction.
    void refreshUserScoreAggregates(int userId);
    // The names of the statements it runs, in their order (module counts feed the topic sums,
    // topic sums the user's figures).
    static const QStringList &refreshUserScoreAggregatesStatements();



    // ---- test types, topics, modules ----
    QList<DataRow> getTestTypes();
    QList<DataRow> getTestType(int id);
    QList<DataRow> getTopicsByTestType(int testTypeId, int userId);
    QList<DataRow> getModuleByID(int moduleId, int userId);
    QList<DataRow> getModulesByTopic(int topicId, int userId);

    // ---- answers ----
    QList<DataRow> getAnswersByQuestion(int questionId);

    // ---- question selection ----
    QList<DataRow> getQuestionsByModule(int moduleId, int userId);
    QList<DataRow> getTopUpQuestionsByModule(int moduleId, int userId);
    QList<DataRow> getStrugglingQuestionsByModule(int moduleId, int userId);
    QList<DataRow> getUnseenQuestionsByModule(int moduleId, int userId);
    QList<DataRow> getMyQuestionQuestionsByModule(int moduleId, int userId);
    QList<DataRow> getQuestionsByTopic(int topicId, int userId);
    QList<DataRow> getTopUpQuestionsByTopic(int topicId, int userId);
    QList<DataRow> getStrugglingQuestionsByTopic(int topicId, int userId);
    QList<DataRow> getUnseenQuestionsByTopic(int topicId, int userId);
    QList<DataRow> getMyQuestionQuestionsByTopic(int topicId, int userId);
    QList<DataRow> getTopUpQuestions(int userId);
    // The quick test's pools; with maxRows, only the first rows of the result are read.
    QList<DataRow> getTopUpQuestionsWithoutCorrectlyAnsweredMyQuestions(int userId, qsizetype maxRows = -1);
    QList<DataRow> getTopUpQuestionsWithOnlyCorrectlyAnsweredMyQuestions(int userId, qsizetype maxRows = -1);
    QList<DataRow> getStrugglingQuestions(int userId);
    QList<DataRow> getUnseenQuestions(int userId);
    QList<DataRow> getMyQuestionQuestions(int userId);
    // At most `limit` of the topic's questions, drawn at random; a limit below 0 draws none.
    QList<DataRow> getQuestionsForMockTestByTopic(int topicId, int limit, int userId);
    QList<DataRow> getQuestionsByLessonVideo(int lessonVideoId, int userId);
    QList<DataRow> getQuestionsByCaseStudy(int caseStudyId, int userId);
    // The learner's least recently seen case study (at most one row); it picks the case study
    // that closes a mock test, so it stands with the selection queries.
    QList<DataRow> getCaseStudyByUserID(int userId);

    // ---- progress, mock tests, case studies ----
    void updateQuestion(int userId, int questionId, bool hasBeenSeen, bool lastAnswerWasCorrect,
                        bool lastAttemptWasAssisted, qint64 whenLastAttempted);
    void updateQuestionIsInMyQuestionsList(int userId, int questionId, bool isInMyQuestionsList, qint64 when);
    void addQuestionsHistory(int userId, int questionId);
    QList<DataRow> getMockTestsByUser(int userId, int limit);
    void addMockTest(int userId, qint64 dateTaken, int numberOfQuestionsInMockTest, int numberOfQuestionsCorrectlyAnswered,
                     int numberOfQuestionsIncorrectlyAnswered, int numberOfQuestionsNotAnswered, bool isPassed);
    void updateCaseStudyDateLastSeen(int userId, int caseStudyId, qint64 dateLastSeen);



    // ---- synchronisation rows ----
    QList<QVariantMap> getQuestionsHistoryToUpload(int userId);
    void updateQuestionsHistoryHasBeenUploaded(qint64 id);
    QList<QVariantMap> getMockTestsToUpload(int userId);
    void updateMockTestsHasBeenUploaded(qint64 id);
    QList<QVariantMap> getMyQuestionsToUpload(int userId);
    QList<QVariantMap> getCaseStudyToUpload(int userId);
    // The two inserts of received rows do nothing when the learner already holds a received row
    // of that server id (a history row's server id is looked up among its question's rows), so
    // rows the service sends again are never counted twice.
    void addQuestionsHistoryAsDownloadFromServer(int userId, int questionId, bool isCorrect, bool wasAssisted,
                                                 qint64 whenLastAttempted, qint64 serverId);
    void addMockTestAsDownloadFromServer(int userId, qint64 dateTaken, int numberOfQuestionsInMockTest,
                                         int numberOfQuestionsCorrectlyAnswered, int numberOfQuestionsIncorrectlyAnswered,
                                         int numberOfQuestionsNotAnswered, bool isPassed, qint64 serverId);
    void updateMyQuestions(int userId, int questionId, bool isInMyQuestionsList, qint64 dateAdded, qint64 dateRemoved);
    void updateCaseStudiesAfterDownloadFromServer(int userId, int caseStudyId, qint64 dateLastSeen);
    QList<DataRow> getLatestQuestionsHistory(int userId, int questionId);
    // Rebuilds each question's state and counts of the user from the attempt history.
    void refreshQuestionsAfterDownloadFromServer(int userId);



    // ---- lesson videos ----
    QList<DataRow> getLessonTopicsByTestType(int testTypeId, int userId);
    // topicId is the topics row's id, as a lesson topic's topicId gives it.
    QList<DataRow> getLessonVideosByTopicID(int topicId, int userId);

private:
    // Runs a selection statement with the learner's id bound next to its scope's parameters.
    QList<DataRow> selectQuestions(const QString &name, int userId, QVariantMap scope = {},
                                       qsizetype maxRows = -1);
    // The cached statement of that name, prepared from its compiled-in text on first use.
    SqlStatement &namedStatement(const QString &name);
    // Binds the statement's parameters and steps it, handing each row to `row` until it
    // returns false; the statement is reset afterwards. Returns the rows changed.
    qint64 step(SqlStatement &statement, const std::function<bool(sqlite3_stmt *)> &row);

    void ensureOpen() const;
    void exec(const char *sql);
    [[noreturn]] void fail(const QString &context) const;

    sqlite3 *conn = nullptr;
    // Keyed by name; per connection, since a prepared statement belongs to its connection.
    QHash<QString, SqlStatementPtr> statements;
};

// Begins a transaction and rolls it back on scope exit unless commit() was called.
class DALTransaction
{
public:
    explicit DALTransaction(DAL &dal);
    ~DALTransaction();
    DALTransaction(const DALTransaction &) = delete;
    DALTransaction &operator=(const DALTransaction &) = delete;
    void commit();

private:
    DAL &m_dal;
    bool m_done = false;
};
