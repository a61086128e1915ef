/*
 * Checks the signed-in application that study tests start from. The first test reads back what a
 * new sign-in provides: tabs, user, question counts, pictures and the folder for screenshots. The
 * second starts a mock test and checks that it becomes the application's current run and is
 * announced once. Both pass their own mock test duration, to show that the option gets through.
 */
#include "PLVRMultipleChoiceQuestions.h"
#include "CaseStudy.h"
#include "DAL.h"
#include "Question.h"
#include "Screenshot.h"
#include "SignedInApp.h"
#include "StudyBank.h"
#include "TestParameters.h"
#include "TestType.h"
#include "Topic.h"
#include "User.h"
#include "Paths.h"
#include "platform/TabbedViewNavigator.h"
#include "popups/Dialogs.h"

#include <QDir>
#include <QSignalSpy>
#include <QtTest>

// The signed-in application every study screen test starts from.
class TestStudySupport : public QObject
{
    Q_OBJECT
private slots:
    void signedInOnTheStudyBank();
    void startedRunBecomesTheCurrentRun();
};

// Later tests rely on these starting values, so a change to the study bank or to the sign-in shows
// up here first.
void TestStudySupport::signedInOnTheStudyBank()
{
    SignedInApp::Options options;
    options.mockTestDurationSeconds = 45;
    SignedInApp signedIn(options);
    PLVRMultipleChoiceQuestions &app = signedIn.app();
    QCOMPARE(PLVRMultipleChoiceQuestions::app(), &app);

    QStringList tabs;
    for (int i = 0; i < app.navigator()->length(); ++i)
        tabs << app.navigator()->navigatorAt(i)->label();
    QCOMPARE(tabs, (QStringList{"Progress", "Practice", "Mock Tests"}));
    QVERIFY(!app.dialogs().alertPopup() && !app.dialogs().busyIndicatorPopup()); // nothing to upgrade, no sync

    QVERIFY(signedIn.user());
    QCOMPARE(signedIn.user()->id(), SignedInApp::USER_ID);
    QCOMPARE(signedIn.user()->numberOfQuestionsInAllTopics(), StudyBank::QUESTION_COUNT);
    // Equal to the full count above: the user starts without having seen a single question.
    QCOMPARE(signedIn.user()->numberOfQuestionsNeverSeen(), StudyBank::QUESTION_COUNT);
    QCOMPARE(app.currentTestType()->mockTestDurationSeconds(), 45);
    QCOMPARE(app.username, SignedInApp::USERNAME);
    // Read by position, so the third parameter must keep its place in the list.
    QCOMPARE(app.getParameters().at(2).second, QString("77")); // a registered device
    QCOMPARE(Topic::getTopicsByTestType(signedIn.ctx(), StudyBank::TEST_TYPE_ID, SignedInApp::USER_ID).size(), 2);

    // The bank's picture ships in the install folder, where a question's picture is looked for.
    const auto pictured = StudyBank::question(signedIn.ctx(), StudyBank::QUESTION_WITH_PICTURE, SignedInApp::USER_ID);
    QCOMPARE(pictured->image(), StudyBank::PICTURE);
    // Checks the file on disk and not just the name in the database, using the path built from the
    // install folder.
    QVERIFY(QFile::exists(QDir(Paths::installFolder())
                              .filePath(PLVRMultipleChoiceQuestions::FOLDER_ASSETS + "/images/" + pictured->image())));
    for (int id : StudyBank::TWO_ANSWER_QUESTIONS)
        QCOMPARE(StudyBank::question(signedIn.ctx(), id, SignedInApp::USER_ID)->numberOfCorrectAnswersRequired, 2);

    const QString shot = TestSupport::screenshotPath("study-signed-in.png");
    // Any picture from an earlier run is removed first, so finding the file afterwards proves that
    // this run wrote it.
    QFile::remove(shot);
    QVERIFY(TestSupport::saveScreenshot(app, "study-signed-in.png"));
    QVERIFY(QFile::exists(shot));
    // Pictures must not land in or below the folder of the test program.
    QVERIFY(!shot.startsWith(QCoreApplication::applicationDirPath()));
}

void TestStudySupport::startedRunBecomesTheCurrentRun()
{
    SignedInApp::Options options;
    options.mockTestDurationSeconds = 30;
    SignedInApp signedIn(options);
    PLVRMultipleChoiceQuestions &app = signedIn.app();
    // Attached after the sign-in, so changes announced on the way there are not counted and
    // exactly one notice is expected below.
    QSignalSpy notices(&app, &PLVRMultipleChoiceQuestions::propertyChange);

    auto questions = Question::getForMockTestWithTopicWeights(signedIn.ctx(), StudyBank::TEST_TYPE_ID, signedIn.userId());
    QCOMPARE(questions.size(), StudyBank::MOCK_TEST_QUESTION_COUNT);
    // The case study question comes last in the mock test.
    QCOMPARE(questions.last()->caseStudy()->id(), StudyBank::CASE_STUDY_ID);
    const auto run = signedIn.startRun(TestMode::MOCK_TEST, questions);
    // Compares shared pointers, so the application must hold this very run and not a copy with the
    // same values.
    QCOMPARE(app.currentTestParameters(), run);
    // The 30 seconds from the options have to travel through the test type into the run.
    QCOMPARE(run->timeAllowedInSeconds, 30);
    QCOMPARE(run->questionIndex, 0);
    QCOMPARE(run->user, app.currentUser());
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first().at(0).toString(), QString("currentTestParameters"));
    // Argument 0 is the name of the property and argument 2 its new value, again the same object
    // as the run.
    QCOMPARE(notices.first().at(2).value<std::shared_ptr<TestParameters>>(), run);

    // The edition's module selector is on; a test may turn it off.
    QCOMPARE(app.showModuleSelector, PLVRMultipleChoiceQuestions::SHOW_MODULE_SELECTOR);
    // The line above only ties the value to the constant; this one also requires it to be true.
    QVERIFY(app.showModuleSelector);
}

QTEST_MAIN(TestStudySupport)
#include "tst_studysupport.moc"
