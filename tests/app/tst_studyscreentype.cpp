/*
 * Measures the text size of labels and buttons on the study screens against the body size of
 * LayoutMetrics. A data row names a screen and the widgets to look at there; open() takes a
 * freshly signed-in app to that screen, and the test waits for the returned view to show before it
 * reads fonts. The two tests differ in how they search: labels go by object name or by text,
 * buttons by object name alone. A screen name that open() does not know gives null, which fails
 * the row.
 */
#include "CaseStudy.h"
#include "PLVRMultipleChoiceQuestions.h"
#include "Question.h"
#include "SignedInApp.h"
#include "StudyBank.h"
#include "TestParameters.h"
#include "platform/LayoutMetrics.h"
#include "platform/TabbedViewNavigator.h"
#include "views/private_zone/progress/SAHomeView.h"
#include "views/private_zone/common/TestConsoleSummaryView.h"
#include "views/private_zone/common/TestConsoleView.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
using App = PLVRMultipleChoiceQuestions;

// The Practice tab's navigator once it is shown.
ViewNavigator *practice(App &app)
{
    return app.navigator()->selectedNavigator();
}

// The tab, the run and the seen notice have to be in place before the console is pushed. The case
// study goes on the first question alone, since that is the one the console opens at, and ids must
// not be empty.
View *openConsole(SignedInApp &signedIn, const QList<int> &ids, const QString &mode)
{
    QuestionList questions;
    for (int id : ids)
        questions << StudyBank::question(signedIn.ctx(), id, signedIn.userId());
    if (StudyBank::CASE_STUDY_QUESTIONS.contains(ids.first()))
        questions.first()->setCaseStudy(CaseStudy::getOldestUnseenByUserID(signedIn.ctx(), signedIn.userId()));
    signedIn.app().showTopicTestsTab();
    auto run = signedIn.startRun(mode, questions);
    run->hasSeenThePreTestNoticeForAssistanceFeatures = true;
    practice(signedIn.app())->pushView([] { return new TestConsoleView; });
    return practice(signedIn.app())->activeView();
}

// The screen as the learner reaches it.
View *open(SignedInApp &signedIn, const QString &screen)
{
    App &app = signedIn.app();
    if (screen == "practice console")
        return openConsole(signedIn, {1101, 1102}, TestMode::MODULE_TEST);
    if (screen == "mock console")
        return openConsole(signedIn, StudyBank::CASE_STUDY_QUESTIONS, TestMode::MOCK_TEST);
    if (screen == "summary") {
        openConsole(signedIn, {1101, 1102}, TestMode::MODULE_TEST);
        // Takes the console's place instead of covering it, so the run that openConsole() started
        // stays the current one for the summary.
        practice(app)->replaceView(ViewNavigator::factory<TestConsoleSummaryView>());
        return practice(app)->activeView();
    }
    if (screen == "practice topics") {
        app.showTopicTestsTab();
        return practice(app)->activeView();
    }
    // Selects no tab: the caller's wait for the view to become visible succeeds only if the app
    // starts on this one.
    if (screen == "progress")
        return app.navigator()->navigatorAt(0)->firstView();
    if (screen == "mock tests") {
        app.navigator()->setSelectedIndex(2);
        return app.navigator()->navigatorAt(2)->firstView();
    }
    if (screen == "quick test settings") {
        auto *progress = qobject_cast<SAHomeView *>(app.navigator()->navigatorAt(0)->firstView());
        QTest::mouseClick(progress->btnQuickTestSettings, Qt::LeftButton);
        return app.navigator()->activeView();
    }
    return nullptr;
}

// By its object name, or else by what it reads.
QLabel *findLabel(View *view, const QString &nameOrText)
{
    // The name is tried first, so a label's text is compared only if no label has that name. The
    // text must match in full; null leaves the test to report the string it could not find.
    if (auto *named = view->findChild<QLabel *>(nameOrText))
        return named;
    const QList<QLabel *> labels = view->findChildren<QLabel *>();
    for (QLabel *label : labels)
        if (label->text() == nameOrText)
            return label;
    return nullptr;
}
} // namespace

class TestStudyScreenType : public QObject
{
    Q_OBJECT
private slots:
    void bodyTextIsTheBodySize_data();
    void bodyTextIsTheBodySize();
    void buttonTextIsTheBodySize_data();
    void buttonTextIsTheBodySize();
};

// Entries are object names, or full texts for labels such as the answer rows, which are told apart
// by what they read.
void TestStudyScreenType::bodyTextIsTheBodySize_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("practice console") << "practice console"
                                      << QStringList{"lblQuestionText", "Answer 1 of question 1101"};
    QTest::newRow("mock console") << "mock console"
                                  << QStringList{"lblCaseStudyTitle", "lblCaseStudyText", "lblQuestionText",
                                                 "Answer 1 of question 2206"};
    QTest::newRow("summary") << "summary" << QStringList{"Questions in this test", "Flagged for review"};
    QTest::newRow("practice topics") << "practice topics" << QStringList{"lblName"};
    QTest::newRow("progress") << "progress"
                              << QStringList{"lblQuestionsCorrect", "lblQuestionsCorrectText", "lblTopicTests",
                                             "lblQuickTests"};
    QTest::newRow("mock tests") << "mock tests"
                                << QStringList{"lblMockTestsPassedText", "lblRecentMockTests", "lblMockTestsNone"};
    QTest::newRow("quick test settings") << "quick test settings"
                                         << QStringList{"lblNumberOfQuestions", "lblIncludeMyQuestions"};
}

void TestStudyScreenType::bodyTextIsTheBodySize()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, texts);
    SignedInApp signedIn;
    View *view = open(signedIn, screen);
    QVERIFY(view);
    QTRY_VERIFY(view->isVisible());
    const int body = LayoutMetrics::pixels(LayoutMetrics::TEXT_BODY);
    for (const QString &text : texts) {
        QLabel *label = findLabel(view, text);
        QVERIFY2(label, qPrintable(text));
        // A hidden label proves nothing about what the learner sees, so being found is not enough.
        QVERIFY2(label->isVisible(), qPrintable(text));
        // QFontInfo reports the font that is really used, in pixels; the label's own QFont would
        // give -1 for a size set in points.
        const int size = QFontInfo(label->font()).pixelSize();
        QVERIFY2(size == body, qPrintable(QString("%1: %2 px").arg(text).arg(size)));
    }
}

void TestStudyScreenType::buttonTextIsTheBodySize_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("practice console") << "practice console" << QStringList{"btnToggleFlagged", "btnToggleMyQuestions"};
    QTest::newRow("summary") << "summary" << QStringList{"btnReviewAll", "btnEndTest"};
    QTest::newRow("mock tests") << "mock tests" << QStringList{"btnTest"};
}

// A style sheet on a screen stops the window's font reaching its buttons, which then fall
// back to the platform's smaller default.
void TestStudyScreenType::buttonTextIsTheBodySize()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, buttons);
    SignedInApp signedIn;
    View *view = open(signedIn, screen);
    QVERIFY(view);
    QTRY_VERIFY(view->isVisible());
    const int body = LayoutMetrics::pixels(LayoutMetrics::TEXT_BODY);
    for (const QString &name : buttons) {
        // The search goes by object name through the whole depth of the view and also accepts
        // subclasses of QPushButton.
        auto *button = view->findChild<QPushButton *>(name);
        QVERIFY2(button, qPrintable(name));
        const int size = QFontInfo(button->font()).pixelSize();
        QVERIFY2(size == body, qPrintable(QString("%1: %2 px").arg(name).arg(size)));
    }
}

QTEST_MAIN(TestStudyScreenType)
#include "tst_studyscreentype.moc"
