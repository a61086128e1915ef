#pragma once

#include "SyncHost.h"
#include "platform/WebRequest.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <stdexcept>

class ObjectContext;
class User;

// A pull reply that cannot be used: not JSON, a list missing, or an element without a value
// it must carry.
class SyncReplyError : public std::runtime_error
{
public:
    explicit SyncReplyError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// Exchanges the learner's progress with the web service: pushes what this device recorded
// and has not sent, then pulls what other devices sent and merges it. One run at a time,
// under the busy dialog; every run ends once, through synchronisationCompleted.
class Synchronisation : public QObject
{
    Q_OBJECT
public:
    using SuccessCallback = std::function<void()>;
    using ErrorCallback = std::function<void(const QString &message)>;

    static const QString PUSH_ENDPOINT; // "PushMcqData.ashx"
    static const QString PULL_ENDPOINT; // "PullMcqData.ashx"
    static const QString BUSY_MESSAGE;  // "Synchronising..."
    static const QString NOT_SIGNED_IN_MESSAGE;

    explicit Synchronisation(SyncHost &host, QObject *parent = nullptr);

    // Returns once the push is sent; the callbacks run later, from the event loop. A new start
    // replaces the callbacks and rows of a run under way.
    void startSync(SuccessCallback onSuccess = {}, ErrorCallback onError = {});
    bool isRunning() const { return m_state != State::Idle; }

    void httpSyncPush_resultHandler(int statusCode, const QString &body);
    void httpSyncPush_faultHandler(const QString &faultText);
    void httpSyncPull_resultHandler(int statusCode, const QString &body);
    void httpSyncPull_faultHandler(const QString &faultText);
    void synchronisationCompleted(bool success = true, const QString &message = QString());

    // Applies a pull reply for the user in one transaction: the received history and mock
    // tests with the two marks, My Questions, the case-study position, the rebuilt question
    // state, the totals and the date of the synchronisation. The whole reply is checked before
    // anything is written. Throws SyncReplyError or DatabaseError, with nothing kept.
    static void mergePullReply(ObjectContext &ctx, const User &user, const QString &body);

    WebRequest httpSyncPush;
    WebRequest httpSyncPull;

private:
    enum class State { Idle, Pushing, Pulling, Merging };

    // The current user when it is still the one the run started for.
    UserPtr runUser() const;
    void markSentRows();
    void sendPull();
    // Ends the run with a failure from the event loop, unless another run has started by then.
    void failLater(const QString &message);
    void clearRows();

    SyncHost &m_host;
    State m_state = State::Idle;
    quint64 m_run = 0;
    bool m_busyShown = false;
    int m_userId = -1;
    SuccessCallback m_onSuccess;
    ErrorCallback m_onError;
    // What the push sent, so that its success marks exactly these rows.
    QList<QVariantMap> m_questionsHistory;
    QList<QVariantMap> m_mockTests;
    QList<QVariantMap> m_caseStudy;
    QList<QVariantMap> m_myQuestions;
};
