#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class PLVRMultipleChoiceQuestions;
class WebRequest;

// The sign-in behind the Login screen: the accounts request and its reply (online), or the
// users stored on the device when it fails (offline); the local user created or renewed from
// the account; the device registered once per local user; then the study tabs, or an alert.
class SignIn : public QObject
{
    Q_OBJECT
public:
    static inline const QString COULD_NOT_LOGIN_MESSAGE = QStringLiteral(
        "Could not login.\n\nPlease check your username and password, then try again.\n\n"
        "Please also check your network connection and try again.");
    static inline const QString CODE_2_MESSAGE = QStringLiteral(
        "Could not login - code 2.\n\nPlease check your username and password, then try again.\n\n"
        "Please also check your network connection and try again.");
    static inline const QString NOT_SIGNED_UP_MESSAGE = QStringLiteral(
        "You have either entered an incorrect username and password, or you have not yet signed up on our web site.");
    static inline const QString LOGGING_IN_MESSAGE = QStringLiteral("Logging in...");

    // The screen's two requests; rememberUsername reads its check box when the sign-in completes.
    SignIn(PLVRMultipleChoiceQuestions *app, WebRequest &accounts, WebRequest &registration,
           std::function<bool()> rememberUsername, QObject *parent = nullptr);

    // The device id a registration reply carries: a run of decimal digits at its start (white
    // space before it skipped, anything after it ignored, no sign), from 1 up to the 32-bit
    // limit; nothing otherwise, as -1 would only start the registration again.
    static std::optional<qint32> readDeviceId(const QString &body);

    bool isRunning() const;
    void start(const QString &username, const QString &password);
    void accountsReplied(int statusCode, const QString &body);
    void accountsFailed();
    // Run after either sign-in and after each registration reply.
    void complete();
    void registerDevice();
    void registrationReplied(int statusCode, const QString &body);
    void registrationFailed();
    // A failure the learner can only retry: the busy dialog goes, the could-not-login alert shows.
    void fail();
    // The learner was taken away from the screen mid-way: the sign-in ends, its dialog with it.
    void abandon(PLVRMultipleChoiceQuestions *application);

private:
    PLVRMultipleChoiceQuestions *app;
    WebRequest &m_accounts;
    WebRequest &m_registration;
    std::function<bool()> m_rememberUsername;
};
