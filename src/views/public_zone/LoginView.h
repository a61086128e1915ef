#pragma once

#include "SignIn.h"
#include "platform/ViewNavigator.h"

#include <optional>

class PLVRMultipleChoiceQuestions;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QScrollArea;
class WebRequest;

// The "Login" tab's first screen: its controls and the two requests; the sign-in itself (online
// through the web service, or offline against the users stored on the device when the request
// fails, and the device registered once per local user) is SignIn's.
class LoginView : public View
{
    Q_OBJECT
public:
    explicit LoginView(QWidget *parent = nullptr);
    ~LoginView() override;

    static inline const QString &COULD_NOT_LOGIN_MESSAGE = SignIn::COULD_NOT_LOGIN_MESSAGE;
    static inline const QString &CODE_2_MESSAGE = SignIn::CODE_2_MESSAGE;
    static inline const QString &NOT_SIGNED_UP_MESSAGE = SignIn::NOT_SIGNED_UP_MESSAGE;
    static inline const QString &LOGGING_IN_MESSAGE = SignIn::LOGGING_IN_MESSAGE;

    // SignIn::readDeviceId.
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
    // Names, hints, skins and the inputs' style.
    void setUpControls();
    // The form, in a scroller.
    void createContent();
    void createActionBar();
    void connectControls();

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
    SignIn *m_signIn;
};
