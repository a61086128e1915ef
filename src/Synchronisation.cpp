#include "Synchronisation.h"

#include "DAL.h"
#include "DateUtils.h"
#include "ObjectContext.h"
#include "RecordRow.h"
#include "ServiceJson.h"
#include "User.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QTimer>
#include <QUrl>
#include <QtDebug>

#include <cmath>
#include <limits>
#include <optional>

const QString Synchronisation::PUSH_ENDPOINT = QStringLiteral("PushMcqData.ashx");
const QString Synchronisation::PULL_ENDPOINT = QStringLiteral("PullMcqData.ashx");
const QString Synchronisation::BUSY_MESSAGE = QStringLiteral("Synchronising...");
const QString Synchronisation::NOT_SIGNED_IN_MESSAGE = QStringLiteral("Please log in before synchronising.");

SyncReplyError::SyncReplyError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

namespace {

const QString SIGNED_OUT_MESSAGE = QStringLiteral("You logged out before the synchronisation finished.");
const QString UNEXPECTED_MESSAGE = QStringLiteral("The synchronisation failed unexpectedly.");

QString messageOf(const std::exception &e)
{
    if (const auto *db = dynamic_cast<const DatabaseError *>(&e))
        return db->message();
    if (const auto *reply = dynamic_cast<const SyncReplyError *>(&e))
        return reply->message();
    return QString::fromLocal8Bit(e.what());
}

QString jsonText(const QList<QVariantMap> &rows)
{
    QJsonArray array;
    for (const QVariantMap &row : rows)
        array.append(QJsonObject::fromVariantMap(row));
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// true/false, or a number: set when it is not 0.
std::optional<bool> flagValue(const QJsonValue &v)
{
    if (v.isBool())
        return v.toBool();
    if (v.isDouble() && std::isfinite(v.toDouble()))
        return v.toDouble() != 0.0;
    return std::nullopt;
}

// Reads the values of one element of a reply's list, naming the element when one is unusable.
class ElementReader
{
public:
    ElementReader(const QJsonValue &element, const QString &list, qsizetype index)
        : m_list(list)
        , m_index(index)
    {
        if (!element.isObject())
            throw SyncReplyError(describe(QStringLiteral("is not an object")));
        m_object = element.toObject();
    }

    qint64 whole(const QString &key) const
    {
        const auto v = wholeNumber(m_object.value(key));
        if (!v)
            throw SyncReplyError(describe(QStringLiteral("has no usable \"%1\"").arg(key)));
        return *v;
    }

    // Question and case-study ids are kept as 32-bit integers.
    qint32 whole32(const QString &key) const
    {
        const qint64 v = whole(key);
        if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
            throw SyncReplyError(describe(QStringLiteral("has a \"%1\" out of range (%2)").arg(key).arg(v)));
        return qint32(v);
    }

    // A value the row does not need: when missing or unusable it reads as 0.
    qint64 optionalWhole(const QString &key) const { return wholeNumber(m_object.value(key)).value_or(0); }

    bool flag(const QString &key) const
    {
        const auto v = flagValue(m_object.value(key));
        if (!v)
            throw SyncReplyError(describe(QStringLiteral("has no usable \"%1\"").arg(key)));
        return *v;
    }

private:
    QString describe(const QString &fault) const
    {
        return QStringLiteral("The synchronisation reply could not be used: item %1 of \"%2\" %3.")
            .arg(m_index + 1)
            .arg(m_list, fault);
    }

    QJsonObject m_object;
    QString m_list;
    qsizetype m_index;
};

struct HistoryRow
{
    qint64 id;
    qint32 questionId;
    bool isCorrect, wasAssisted;
    qint64 whenLastAttempted;
};

struct MockTestRow
{
    qint64 id, dateTaken;
    bool isPassed;
};

struct MyQuestionRow
{
    qint32 questionId;
    bool isInMyQuestionsList;
    qint64 dateAdded, dateRemoved;
};

struct CaseStudyRow
{
    qint32 caseStudyId;
    qint64 dateLastSeen;
};

// The reply read and checked as a whole, before anything is written.
struct PullReply
{
    QList<HistoryRow> questions;
    QList<MockTestRow> mockTests;
    QList<MyQuestionRow> myQuestions;
    std::optional<CaseStudyRow> caseStudy; // only when the reply holds exactly one

    static PullReply parse(const QString &body)
    {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(body.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError)
            throw SyncReplyError(QStringLiteral("The synchronisation reply could not be read: %1.").arg(error.errorString()));
        if (!document.isObject())
            throw SyncReplyError(QStringLiteral("The synchronisation reply could not be read: it is not a JSON object."));
        const QJsonObject root = document.object();
        auto list = [&root](const QString &key) {
            const QJsonValue v = root.value(key);
            if (!v.isArray())
                throw SyncReplyError(QStringLiteral("The synchronisation reply could not be used: it has no \"%1\" list.").arg(key));
            return v.toArray();
        };
        const QJsonArray questions = list(QStringLiteral("questions"));
        const QJsonArray mockTests = list(QStringLiteral("mockTests"));
        const QJsonArray myQuestions = list(QStringLiteral("myQuestions"));
        const QJsonArray caseStudies = list(QStringLiteral("caseStudies"));

        PullReply reply;
        reply.questions.reserve(questions.size());
        for (qsizetype i = 0; i < questions.size(); ++i) {
            const ElementReader e(questions.at(i), QStringLiteral("questions"), i);
            reply.questions.append({e.whole(QStringLiteral("id")), e.whole32(QStringLiteral("questionId")),
                                    e.flag(QStringLiteral("isCorrect")), e.flag(QStringLiteral("wasAssisted")),
                                    e.whole(QStringLiteral("whenLastAttempted"))});
        }
        reply.mockTests.reserve(mockTests.size());
        for (qsizetype i = 0; i < mockTests.size(); ++i) {
            const ElementReader e(mockTests.at(i), QStringLiteral("mockTests"), i);
            reply.mockTests.append({e.whole(QStringLiteral("id")), e.whole(QStringLiteral("dateTaken")),
                                    e.flag(QStringLiteral("isPassed"))});
        }
        reply.myQuestions.reserve(myQuestions.size());
        for (qsizetype i = 0; i < myQuestions.size(); ++i) {
            const ElementReader e(myQuestions.at(i), QStringLiteral("myQuestions"), i);
            // Only the date the flag uses is written, so only that one is required.
            const bool inList = e.flag(QStringLiteral("isInMyQuestionsList"));
            const QString added = QStringLiteral("dateAdded");
            const QString removed = QStringLiteral("dateRemoved");
            reply.myQuestions.append({e.whole32(QStringLiteral("questionId")), inList,
                                      inList ? e.whole(added) : e.optionalWhole(added),
                                      inList ? e.optionalWhole(removed) : e.whole(removed)});
        }
        // With none or several, the position is left as it is, so the elements are not read.
        if (caseStudies.size() == 1) {
            const ElementReader e(caseStudies.at(0), QStringLiteral("caseStudies"), 0);
            reply.caseStudy = CaseStudyRow{e.whole32(QStringLiteral("caseStudyId")), e.whole(QStringLiteral("dateLastSeen"))};
        }
        return reply;
    }
};

} // namespace

Synchronisation::Synchronisation(SyncHost &host, QObject *parent)
    : QObject(parent)
    , m_host(host)
{
    connect(&httpSyncPush, &WebRequest::resultReceived, this, &Synchronisation::httpSyncPush_resultHandler);
    connect(&httpSyncPush, &WebRequest::faultOccurred, this, &Synchronisation::httpSyncPush_faultHandler);
    connect(&httpSyncPull, &WebRequest::resultReceived, this, &Synchronisation::httpSyncPull_resultHandler);
    connect(&httpSyncPull, &WebRequest::faultOccurred, this, &Synchronisation::httpSyncPull_faultHandler);
}

UserPtr Synchronisation::runUser() const
{
    UserPtr user = m_host.currentUser();
    return user && user->id() == m_userId ? user : nullptr;
}

void Synchronisation::clearRows()
{
    m_questionsHistory.clear();
    m_mockTests.clear();
    m_caseStudy.clear();
    m_myQuestions.clear();
}

void Synchronisation::failLater(const QString &message)
{
    m_state = State::Idle;
    const quint64 run = m_run;
    QTimer::singleShot(0, this, [this, run, message] {
        if (run == m_run)
            synchronisationCompleted(false, message);
    });
}

void Synchronisation::startSync(SuccessCallback onSuccess, ErrorCallback onError)
{
    ++m_run;
    m_onSuccess = std::move(onSuccess);
    m_onError = std::move(onError);
    clearRows();
    m_state = State::Idle;

    const UserPtr user = m_host.currentUser();
    if (!user) {
        failLater(NOT_SIGNED_IN_MESSAGE);
        return;
    }
    m_userId = user->id();

    WebParameters parameters;
    try {
        const QString base = m_host.webServiceBaseUrl();
        httpSyncPush.setUrl(QUrl(base + PUSH_ENDPOINT));
        httpSyncPull.setUrl(QUrl(base + PULL_ENDPOINT));
        m_host.showBusyIndicator(BUSY_MESSAGE);
        m_busyShown = true;

        DAL &dal = *m_host.ctx().dal;
        m_questionsHistory = dal.getQuestionsHistoryToUpload(m_userId);
        m_mockTests = dal.getMockTestsToUpload(m_userId);
        m_caseStudy = dal.getCaseStudyToUpload(m_userId);
        m_myQuestions = dal.getMyQuestionsToUpload(m_userId);

        parameters = m_host.getParameters();
        parameters.append({QStringLiteral("questionsHistory"), jsonText(m_questionsHistory)});
        parameters.append({QStringLiteral("myQuestions"), jsonText(m_myQuestions)});
        parameters.append({QStringLiteral("mockTests"), jsonText(m_mockTests)});
        parameters.append({QStringLiteral("caseStudy"), jsonText(m_caseStudy)});
    } catch (const std::exception &e) {
        clearRows();
        failLater(messageOf(e));
        return;
    } catch (...) {
        clearRows();
        failLater(UNEXPECTED_MESSAGE);
        return;
    }
    m_state = State::Pushing;
    httpSyncPush.send(parameters);
}

void Synchronisation::httpSyncPush_resultHandler(int statusCode, const QString &body)
{
    Q_UNUSED(body);
    if (m_state != State::Pushing)
        return;
    // Marking rows the service did not take would lose them for good.
    if (statusCode < 200 || statusCode >= 300) {
        synchronisationCompleted(false, QStringLiteral("The web service did not accept the progress sent (status %1). "
                                                       "It will be sent again at the next synchronisation.")
                                            .arg(statusCode));
        return;
    }
    markSentRows();
    sendPull();
}

void Synchronisation::markSentRows()
{
    try {
        DAL &dal = *m_host.ctx().dal;
        DALTransaction transaction(dal);
        for (const QVariantMap &row : std::as_const(m_questionsHistory))
            dal.updateQuestionsHistoryHasBeenUploaded(row.value(QStringLiteral("id")).toLongLong());
        for (const QVariantMap &row : std::as_const(m_mockTests))
            dal.updateMockTestsHasBeenUploaded(row.value(QStringLiteral("id")).toLongLong());
        transaction.commit();
    } catch (const std::exception &e) {
        // Rolled back: those rows stay unsent and go with the next run.
        qWarning("Synchronisation: the sent rows could not be marked: %s", e.what());
    } catch (...) {
        qWarning("Synchronisation: the sent rows could not be marked");
    }
}

void Synchronisation::sendPull()
{
    try {
        const UserPtr user = runUser();
        if (!user) {
            synchronisationCompleted(false, SIGNED_OUT_MESSAGE);
            return;
        }
        // From the stored row, not the record: a record not read back after the last merge would
        // ask for its rows again. Whole, since server ids may pass 32 bits.
        const QList<DataRow> stored = m_host.ctx().dal->getUser(m_userId);
        if (stored.isEmpty()) {
            synchronisationCompleted(false, QStringLiteral("The learner's record could not be read."));
            return;
        }
        const qint64 historyMark = RecordRow::toInt64(stored.first(), QStringLiteral("highestSeenServerQuestionHistoryId"));
        const qint64 mockTestMark = RecordRow::toInt64(stored.first(), QStringLiteral("highestSeenServerMockTestId"));
        WebParameters parameters = m_host.getParameters();
        parameters.append({QStringLiteral("highestSeenServerQuestionHistoryID"), QString::number(historyMark)});
        parameters.append({QStringLiteral("highestSeenServerMockTestID"), QString::number(mockTestMark)});
        m_state = State::Pulling;
        httpSyncPull.send(parameters);
    } catch (const std::exception &e) {
        synchronisationCompleted(false, messageOf(e));
    } catch (...) {
        synchronisationCompleted(false, UNEXPECTED_MESSAGE);
    }
}

void Synchronisation::httpSyncPush_faultHandler(const QString &faultText)
{
    if (m_state != State::Pushing)
        return;
    synchronisationCompleted(false, faultText);
}

void Synchronisation::httpSyncPull_resultHandler(int statusCode, const QString &body)
{
    if (m_state != State::Pulling)
        return;
    // A proxy's or the service's error page may well be JSON: it is not the learner's progress.
    if (statusCode < 200 || statusCode >= 300) {
        synchronisationCompleted(false, QStringLiteral("The web service could not send the progress (status %1). "
                                                       "Please try again later.")
                                            .arg(statusCode));
        return;
    }
    m_state = State::Merging;
    try {
        const UserPtr user = runUser();
        if (!user) {
            synchronisationCompleted(false, SIGNED_OUT_MESSAGE);
            return;
        }
        mergePullReply(m_host.ctx(), *user, body);
    } catch (const std::exception &e) {
        synchronisationCompleted(false, messageOf(e));
        return;
    } catch (...) {
        synchronisationCompleted(false, UNEXPECTED_MESSAGE);
        return;
    }

    // Committed: what fails from here on is reported, but the merge stands.
    try {
        UserPtr reloaded = User::getByID(m_host.ctx(), m_userId);
        if (!reloaded)
            throw SyncReplyError(QStringLiteral("The progress was synchronised, but the learner's record could not be read again."));
        m_host.setCurrentUser(reloaded);
    } catch (const std::exception &e) {
        synchronisationCompleted(false, messageOf(e));
        return;
    } catch (...) {
        synchronisationCompleted(false, UNEXPECTED_MESSAGE);
        return;
    }
    synchronisationCompleted(true);
}

void Synchronisation::httpSyncPull_faultHandler(const QString &faultText)
{
    if (m_state != State::Pulling)
        return;
    synchronisationCompleted(false, faultText);
}

void Synchronisation::synchronisationCompleted(bool success, const QString &message)
{
    ++m_run;
    m_state = State::Idle;
    clearRows();
    SuccessCallback onSuccess = std::move(m_onSuccess);
    ErrorCallback onError = std::move(m_onError);
    m_onSuccess = nullptr;
    m_onError = nullptr;

    if (m_busyShown) {
        m_busyShown = false;
        try {
            m_host.hideBusyIndicator();
        } catch (const std::exception &e) {
            qWarning("Synchronisation: hiding the busy dialog failed: %s", e.what());
        } catch (...) {
            qWarning("Synchronisation: hiding the busy dialog failed");
        }
    }
    // A callback's own failure is its own: it is not reported again as a failed run.
    try {
        if (success) {
            if (onSuccess)
                onSuccess();
        } else if (onError) {
            onError(message);
        }
    } catch (const std::exception &e) {
        qWarning("Synchronisation: a completion callback failed: %s", e.what());
    } catch (...) {
        qWarning("Synchronisation: a completion callback failed");
    }
}

void Synchronisation::mergePullReply(ObjectContext &ctx, const User &user, const QString &body)
{
    const PullReply reply = PullReply::parse(body);
    DAL &dal = *ctx.dal;
    const int userId = user.id();
    DALTransaction transaction(dal);

    qint64 highestHistoryId = -1;
    for (const HistoryRow &row : reply.questions) {
        dal.addQuestionsHistoryAsDownloadFromServer(userId, row.questionId, row.isCorrect, row.wasAssisted,
                                                    row.whenLastAttempted, row.id);
        highestHistoryId = qMax(highestHistoryId, row.id);
    }
    if (highestHistoryId != -1)
        dal.updateUserHighestSeenServerQuestionHistoryID(userId, highestHistoryId);

    qint64 highestMockTestId = -1;
    for (const MockTestRow &row : reply.mockTests) {
        dal.addMockTestAsDownloadFromServer(userId, row.dateTaken, 0, 0, 0, 0, row.isPassed, row.id);
        highestMockTestId = qMax(highestMockTestId, row.id);
    }
    if (highestMockTestId != -1)
        dal.updateUserHighestSeenServerMockTestID(userId, highestMockTestId);

    for (const MyQuestionRow &row : reply.myQuestions)
        dal.updateMyQuestions(userId, row.questionId, row.isInMyQuestionsList, row.dateAdded, row.dateRemoved);
    if (reply.caseStudy)
        dal.updateCaseStudiesAfterDownloadFromServer(userId, reply.caseStudy->caseStudyId, reply.caseStudy->dateLastSeen);

    dal.refreshQuestionsAfterDownloadFromServer(userId);
    // A copy: should the merge fail, the signed-in record keeps its date of the last run.
    User synced = user;
    synced.refreshScoreAggregates(ctx);
    synced.setDateLastSynced(DateUtils::nowTime());
    synced.updateDateLastSynced(ctx);
    transaction.commit();
}
