#pragma once

#include "platform/ViewNavigator.h"

#include <optional>

class PLVRMultipleChoiceQuestions;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QScrollArea;
class WebRequest;

// The "Login" tab's first screen: signs a learner in online through the web service, or
// offline against the users stored on the device when the request fails, and registers the
// device once per local user before the study tabs open.
class LoginView : public View
{
    Q_OBJECT
public:
    explicit LoginView(QWidget *parent = nullptr);
    ~LoginView() override;

    static inline const QString COULD_NOT_LOGIN_MESSAGE = QStringLiteral(
        "Could not login.\n\nPlease check your username and password, then try again.\n\n"
        "Please also check your network connection and try again.");
    static inline const QString CODE_2_MESSAGE = QStringLiteral(
        "Could not login - code 2.\n\nPlease check your username and password, then try again.\n\n"
        "Please also check your network connection and try again.");
    static inline const QString NOT_SIGNED_UP_MESSAGE = QStringLiteral(
        "You have either entered an incorrect username and password, or you have not yet signed up on our web site.");
    static inline const QString LOGGING_IN_MESSAGE = QStringLiteral("Logging in...");

    // The device id a registration reply carries: a run of decimal digits at its start (white
    // space before it skipped, anything after it ignored, no sign), from 1 up to the 32-bit
    // limit; nothing otherwise, as -1 would only start the registration again.
    static std::optional<qint32> readDeviceId(const QString &body);

    QScrollArea *scroller1;
    QLineEdit *txtUsername;
    QLineEdit *txtPassword;
    QCheckBox *chkRememberUsername;
    QPushButton *btnLogin;
    QPushButton *btnHelp;
    QPushButton *btnBack;
    WebRequest *httpGetUserAccounts;
    WebRequest *httpCreateUserDevice;

protected:
    void viewCreated() override;
    void viewActivated() override;
    void viewDeactivated() override;

private:
    void btnLogin_clickHandler();
    void btnHelp_clickHandler();
    void btnBack_clickHandler();
    void httpGetUserAccounts_resultHandler(int statusCode, const QString &body);
    void httpGetUserAccounts_faultHandler(const QString &faultText);
    void goToPrivateZone();
    void createUserDevice();
    void httpCreateUserDevice_resultHandler(int statusCode, const QString &body);
    void httpCreateUserDevice_faultHandler(const QString &faultText);
    // A failure the learner can only retry: the busy dialog goes, the could-not-login alert shows.
    void signInFailed();
    // The learner was taken away from this screen mid-way: the sign-in ends, its dialog with it.
    void abandonSignIn(PLVRMultipleChoiceQuestions *application);

    PLVRMultipleChoiceQuestions *app;
};
