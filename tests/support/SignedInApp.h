#pragma once

// A started application object with a learner signed in on the study bank, as every screen
// test of the study area needs it; no network is used.
//
//     SignedInApp signedIn;                   // study tabs shown, "Progress" selected
//     signedIn.app().showTopicTestsTab();
//     auto run = signedIn.startRun(TestMode::MODULE_TEST,
//                                  Question::getForModule(signedIn.ctx(), 11, signedIn.userId()));
//
//     SignedInApp::Options options;           // a mock test of 5 seconds
//     options.mockTestDurationSeconds = 5;
//     SignedInApp shortMock(options);

#include "StudyBank.h"
#include "TestParameters.h"
#include "TestSupport.h"

#include <QString>

#include <memory>

class AlertPopup;
class ObjectContext;
class PLVRMultipleChoiceQuestions;
class User;

class QListWidget;

class SignedInApp
{
public:
    static constexpr int USER_ID = 4242;
    static inline const QString USERNAME = QStringLiteral("sam.learner");
    static inline const QString PASSWORD = QStringLiteral("correct horse");

    struct Options
    {
        // A mock test's time; a countdown test shortens it.
        int mockTestDurationSeconds = StudyBank::DEFAULT_MOCK_TEST_DURATION_SECONDS;
        // Run after the bank is built, before the learner is created.
        QString extraSql;
        // The runtime version text the platform is told from ("AND ..." for Android).
        QString runtimeVersion = QStringLiteral("LNX 6,4,2");
        // False leaves the public tabs shown, as just before the sign-in completes.
        bool showPrivateTabs = true;
        // The density class the screens are laid out at (the window stays 320 x 568 pixels).
        int runtimeDPI = 160;
    };

    // Window 320 x 568 at the options' DPI class, screen transitions and dialog fades off, its own storage
    // and settings file. Throws when the bank or the learner cannot be made.
    SignedInApp();
    explicit SignedInApp(const Options &options);
    ~SignedInApp();
    SignedInApp(const SignedInApp &) = delete;
    SignedInApp &operator=(const SignedInApp &) = delete;

    PLVRMultipleChoiceQuestions &app() { return *m_app; }
    ObjectContext &ctx();
    const TestStorage &storage() const { return *m_storage; }
    std::shared_ptr<User> user() const;
    int userId() const { return USER_ID; }

    // A run as the screen starting a test builds it (user, test type, mode, the list, index 0,
    // a mock test's time), stored as the application's currentTestParameters.
    std::shared_ptr<TestParameters> startRun(const QString &mode, const QuestionList &questions);

    // The alert on screen, or null.
    AlertPopup *openAlert();
    // One trip to the background and back, as the platform reports it.
    static void backgroundTrip();

    // Two taps `gapMs` apart on the place of `button` (scrolled into view), with screens
    // sliding as on a phone; returns once every slide has ended.
    void doubleTap(QWidget *button, int gapMs);

    // Focus comes to `list` as on arrival, by the keyboard and back from a popup: a test failure
    // when a row then shows as chosen or Return opens anything.
    void focusChoosesNothing(QListWidget *list);

    // The user's record read afresh, as the screens do after a save.
    void reloadUser();

    // The application object destroyed and made again on the same storage and settings file,
    // the learner signed in again: what a restart of the app leaves.
    void restartApp();

private:
    void startApp();
    void signIn();

    Options m_options;
    std::unique_ptr<TestStorage> m_storage;
    std::unique_ptr<PLVRMultipleChoiceQuestions> m_app;
};
