#include "ApplicationSettings.h"
#include "DAL.h"
#include "DateUtils.h"
#include "ObjectContext.h"
#include "PLVRMultipleChoiceQuestions.h"
#include "Question.h"
#include "Screenshot.h"
#include "SignedInApp.h"
#include "StandInService.h"
#include "StudyBank.h"
#include "TestCertificates.h"
#include "TestParameters.h"
#include "User.h"
#include "components/HorizontalStackedBarChart.h"
#include "SettingsStore.h"
#include "platform/TabbedViewNavigator.h"
#include "platform/ViewNavigator.h"
#include "platform/WebRequest.h"
#include "popups/Dialogs.h"
#include "views/private_zone/progress/SAHomeHelpView.h"
#include "views/private_zone/progress/SAHomeView.h"
#include "views/private_zone/progress/SAQuickTestSettingsHelpView.h"
#include "views/private_zone/progress/SAQuickTestSettingsView.h"
#include "views/private_zone/common/TestConsoleView.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
using App = PLVRMultipleChoiceQuestions;

// The Progress screen is the root view of the first tab, so this finds it even while another
// screen lies on top of it. The cast gives null if the root is of another type.
SAHomeView *progressView(App &app)
{
    return qobject_cast<SAHomeView *>(app.navigator()->navigatorAt(0)->firstView());
}

// Stores an answer and its history row for each question as a finished test would, then the
// user's totals.
void storeAnswers(SignedInApp &signedIn, const QList<int> &correct, const QList<int> &incorrect)
{
    // Correct and incorrect answers differ only in the second flag passed to updateQuestion. An id
    // stored again by a later call takes the newer result but gains a further history row.
    DAL &dal = *signedIn.ctx().dal;
    DALTransaction transaction(dal);
    for (int id : correct) {
        dal.updateQuestion(signedIn.userId(), id, true, true, false, DateUtils::nowTime());
        dal.addQuestionsHistory(signedIn.userId(), id);
    }
    for (int id : incorrect) {
        dal.updateQuestion(signedIn.userId(), id, true, false, false, DateUtils::nowTime());
        dal.addQuestionsHistory(signedIn.userId(), id);
    }
    // The totals are recomputed inside the transaction, so answers and totals are committed
    // together. The reload comes after the commit so that the user object in memory picks up the
    // new totals.
    dal.refreshUserScoreAggregates(signedIn.userId());
    transaction.commit();
    signedIn.reloadUser();
}

// Ids are the module number times 100 plus 1 to 7, so module 11 gives 1101 to 1107. The order is
// by module, which lets callers take a fixed leading slice with mid() and know that the rest stays
// untouched.
QList<int> allQuestionIds()
{
    QList<int> ids;
    for (int module : StudyBank::MODULE_IDS)
        for (int i = 1; i <= 7; ++i)
            ids << module * 100 + i;
    return ids;
}

// The popup pointer may be null, so it is tested before isOpen() is called.
bool alertOpen(App &app)
{
    return app.dialogs().alertPopup() && app.dialogs().alertPopup()->isOpen();
}

bool busyOpen(App &app)
{
    return app.dialogs().busyIndicatorPopup() && app.dialogs().busyIndicatorPopup()->isOpen();
}

// Reduces the chart to its numbers in drawing order, which for the main chart is correct,
// incorrect, not seen. Labels and colours are dropped and need a check of their own.
QList<int> values(const HorizontalStackedBarChart *chart)
{
    QList<int> list;
    for (const BarChartElement &e : chart->barChartElements())
        list << e.value;
    return list;
}
} // namespace

// The Progress tab: the learner's standing, the synchronisation, the quick test and its settings.
class TestProgressTab : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this slot once before the others. A slot ending in _data is not a test itself
    // but fills the table for the slot of the same name.
    void initTestCase();
    void newLearner();
    void experiencedLearnerAfterAReload();
    void quickTestSizeSteps_data();
    void quickTestSizeSteps();
    void quickTestSettingsSurviveARestart();
    void quickTestStartsTheConsole_data();
    void quickTestStartsTheConsole();
    void quickTestWithNothingLeft();
    void doubleTapsActOnce_data();
    void doubleTapsActOnce();
    void syncFromTheButton_data();
    void syncFromTheButton();
    void syncWithAnEmptyMessage();
    void oneSyncAfterAnOnlineSignIn_data();
    void oneSyncAfterAnOnlineSignIn();
    void helpScreens();

private:
    // Serves the learner's account and registers a device for it; the app then talks to it.
    void connectToService(SignedInApp &signedIn);

    // Kept for the whole run, because every service started by connectToService presents this one
    // certificate.
    std::unique_ptr<TestCertificates> certificates;
    // Replaced by each connectToService call, so request counts and stored history start afresh
    // for each test that connects. As a member it outlives the SignedInApp local to the test.
    std::unique_ptr<StandInService> service;
};

void TestProgressTab::initTestCase()
{
    certificates = std::make_unique<TestCertificates>();
    // connectToService gives the same certificate to the service, so requests to it pass the TLS
    // check. This has to be registered before the first request is sent.
    WebRequest::addTrustedCertificates({QSslCertificate(certificates->certificatePem())});
}

// A failing QVERIFY returns from this helper only, not from the test that called it. Callers
// therefore ask QTest::currentTestFailed() straight afterwards and stop there.
void TestProgressTab::connectToService(SignedInApp &signedIn)
{
    service = std::make_unique<StandInService>();
    // The account has the same name, password and user id as the signed-in learner, so requests
    // made by the app match it.
    service->addAccount({SignedInApp::USERNAME, SignedInApp::PASSWORD, SignedInApp::USER_ID, "Sam", "Learner", 22});
    QVERIFY(service->listen(QSslCertificate(certificates->certificatePem()), QSslKey(certificates->keyPem(), QSsl::Rsa)) != 0);
    App &app = signedIn.app();
    app.WEB_SERVICE_BASE_URL = service->baseUrl();

    WebRequest request;
    request.setUrl(QUrl(service->baseUrl() + "CreateUserDevice.ashx"));
    // The spy is attached before send() so that the reply cannot be missed.
    QSignalSpy results(&request, &WebRequest::resultReceived);
    WebParameters parameters = app.getParameters();
    parameters.append({"userId", QString::number(SignedInApp::USER_ID)});
    request.send(parameters);
    QVERIFY(QTest::qWaitFor([&] { return !results.isEmpty(); }, 20000));
    const auto user = signedIn.user();
    // The second signal argument carries the reply text, which should be the bare device number.
    // Text that is not a number becomes 0 through toInt(), and the check below then fails the
    // test.
    user->setDeviceId(results.first().at(1).toString().trimmed().toInt());
    QVERIFY(user->deviceId() > 0);
    user->updateDeviceID(signedIn.ctx());
    signedIn.reloadUser();
}

// A learner without answers sees zeros, the whole bank as not seen, and the group that leads to
// Practice.
void TestProgressTab::newLearner()
{
    SignedInApp signedIn;
    App &app = signedIn.app();
    SAHomeView *view = progressView(app);
    QVERIFY(view);
    QCOMPARE(app.navigator()->activeView(), view);
    QCOMPARE(view->title(), QString("Progress"));
    QCOMPARE(view->btnLogout->text(), QString("Logout"));

    QCOMPARE(values(view->bcQuestions), (QList<int>{0, 0, StudyBank::QUESTION_COUNT}));
    const BarChartElementList main = view->bcQuestions->barChartElements();
    QCOMPARE(main.at(0), BarChartElement(0, "Correct", App::BAR_CHART_COLOR_GREEN));
    QCOMPARE(main.at(1), BarChartElement(0, "Incorrect", App::BAR_CHART_COLOR_RED));
    QCOMPARE(main.at(2), BarChartElement(StudyBank::QUESTION_COUNT, "Not seen", App::BAR_CHART_COLOR_NEUTRAL));
    QVERIFY(view->bcQuestions->showBorder());
    // The legend swatches are charts with a single element of value 1, so one colour takes up the
    // whole bar. Unlike the main chart they have no border.
    const QList<std::pair<HorizontalStackedBarChart *, BarChartElement>> swatches{
        {view->bcQuestionsCorrect, BarChartElement(1, "Correct", App::BAR_CHART_COLOR_GREEN)},
        {view->bcQuestionsIncorrect, BarChartElement(1, "Incorrect", App::BAR_CHART_COLOR_RED)},
        {view->bcQuestionsNotYetSeen, BarChartElement(1, "Not seen", App::BAR_CHART_COLOR_NEUTRAL)}};
    for (const auto &[swatch, element] : swatches) {
        QCOMPARE(swatch->barChartElements(), BarChartElementList{element});
        QVERIFY(!swatch->showBorder());
    }

    // Zero takes the plural wording, as does any count other than one. The singular forms are
    // checked in experiencedLearnerAfterAReload.
    QCOMPARE(view->lblQuestionsCorrect->text(), QString("0"));
    QCOMPARE(view->lblQuestionsCorrectText->text(), QString("correctly answered questions"));
    QCOMPARE(view->lblQuestionsIncorrect->text(), QString("0"));
    QCOMPARE(view->lblQuestionsIncorrectText->text(), QString("incorrectly answered questions"));
    QCOMPARE(view->lblQuestionsNotYetSeen->text(), QString::number(StudyBank::QUESTION_COUNT));
    QCOMPARE(view->lblQuestionsNotYetSeenText->text(), QString("questions not yet seen"));
    QCOMPARE(view->lblDateLastSynced->text(), QString("Last sync: N/A"));
    QVERIFY(view->grpGoToTopicTests->isVisibleTo(view));
    QVERIFY(view->grpSync->isVisibleTo(view));
    const QString topicTests = view->lblTopicTests->text();
    // The count only has to occur somewhere in the sentence, and the whole text is printed if it
    // does not.
    QVERIFY2(topicTests.contains(QString::number(signedIn.user()->numberOfTopicTestsAvailable())), qPrintable(topicTests));
    QVERIFY(!topicTests.contains('['));
    QVERIFY(!busyOpen(app) && !alertOpen(app)); // an offline sign-in brings no synchronisation

    QVERIFY(TestSupport::saveScreenshot(app, "progress-new-learner.png"));

    // Nothing seen yet: the way to Practice.
    QTest::mouseClick(view->btnGoToTopicTests, Qt::LeftButton);
    QCOMPARE(app.navigator()->selectedIndex(), 1);

    // Without synchronisation the sync group takes no room.
    app.syncEnabled = false;
    // The view is asked to load again so that it takes the changed flag into account.
    view->loadData();
    // The Practice tab is selected by now. isVisibleTo() asks whether the group would show if its
    // view did, so the answer does not depend on the selected tab.
    QVERIFY(!view->grpSync->isVisibleTo(view));
}

void TestProgressTab::experiencedLearnerAfterAReload()
{
    SignedInApp signedIn;
    App &app = signedIn.app();
    SAHomeView *view = progressView(app);
    // Kept for a comparison at the end of the reload checks: answering questions must not change
    // the text about topic tests.
    const QString topicTests = view->lblTopicTests->text();

    storeAnswers(signedIn, {1101}, {1102, 2203});
    // A fixed time makes the expected label reproducible, whereas the current time could differ
    // between storing and checking.
    const qint32 synced = 1700000000;
    signedIn.user()->setDateLastSynced(synced);
    signedIn.user()->updateDateLastSynced(signedIn.ctx());
    signedIn.reloadUser();

    // Shown again without the flag: nothing is read.
    app.navigator()->setSelectedIndex(1);
    app.navigator()->setSelectedIndex(0);
    // The database already holds one correct answer, so the old zero proves that merely switching
    // tabs does not load the data.
    QCOMPARE(view->lblQuestionsCorrect->text(), QString("0"));

    app.refreshProgressTabOnNextView = true;
    app.navigator()->setSelectedIndex(1);
    app.navigator()->setSelectedIndex(0);
    // Showing the tab uses the flag up, so one request leads to one reload.
    QVERIFY(!app.refreshProgressTabOnNextView);
    // One correct and two incorrect answers out of 28 leave 25 not seen.
    QCOMPARE(values(view->bcQuestions), (QList<int>{1, 2, StudyBank::QUESTION_COUNT - 3}));
    QCOMPARE(view->lblQuestionsCorrect->text(), QString("1"));
    QCOMPARE(view->lblQuestionsCorrectText->text(), QString("correctly answered question"));
    QCOMPARE(view->lblQuestionsIncorrect->text(), QString("2"));
    QCOMPARE(view->lblQuestionsIncorrectText->text(), QString("incorrectly answered questions"));
    QCOMPARE(view->lblQuestionsNotYetSeen->text(), QString::number(StudyBank::QUESTION_COUNT - 3));
    QCOMPARE(view->lblQuestionsNotYetSeenText->text(), QString("questions not yet seen"));
    QCOMPARE(view->lblDateLastSynced->text(),
             "Last sync: " + DateUtils::dateTimeToString_DD_MMM_YYYY_HH_MM_SS(DateUtils::intToDateTime(synced)));
    // The comparison above uses the same formatter on both sides and would accept any format. This
    // pattern pins the shape itself: two-digit day, three-letter month, four-digit year and a time
    // with seconds.
    QVERIFY(QRegularExpression(R"(^Last sync: \d\d [A-Z][a-z]{2} \d{4} \d\d:\d\d:\d\d$)")
                .match(view->lblDateLastSynced->text())
                .hasMatch());
    QVERIFY(!view->grpGoToTopicTests->isVisibleTo(view));
    QCOMPARE(view->lblTopicTests->text(), topicTests);

    // One of the last kind left: singular.
    storeAnswers(signedIn, {}, allQuestionIds().mid(0, StudyBank::QUESTION_COUNT - 1));
    // The order matters: the call above marks the first 27 questions incorrect, 1101 among them,
    // and this one turns 1101 to correct. That leaves 1 correct, 26 incorrect and 1 not seen.
    storeAnswers(signedIn, {1101}, {});
    view->loadData();
    QCOMPARE(view->lblQuestionsNotYetSeen->text(), QString("1"));
    QCOMPARE(view->lblQuestionsNotYetSeenText->text(), QString("question not yet seen"));
    QCOMPARE(view->lblQuestionsIncorrect->text(), QString::number(StudyBank::QUESTION_COUNT - 2));

    QCoreApplication::processEvents(); // the layout settles as it would before the next frame
    QVERIFY(TestSupport::saveScreenshot(app, "progress-with-history.png"));
}

// A step goes to the next multiple of ten in its direction and the result is kept between 1 and
// the bank. Hence 1 goes up to 10 rather than 11, and 125 goes down to 120 rather than 115.
void TestProgressTab::quickTestSizeSteps_data()
{
    QTest::addColumn<int>("bank");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("expected");

    const int bank = StudyBank::QUESTION_COUNT;
    QTest::newRow("minus from 10") << bank << 10 << -10 << 1;
    QTest::newRow("plus from 1") << bank << 1 << 10 << 10;
    QTest::newRow("plus from 10") << bank << 10 << 10 << 20;
    QTest::newRow("plus up to the bank") << bank << 20 << 10 << bank;
    QTest::newRow("minus from the bank") << bank << bank << -10 << 20;
    // With a bank of 28, a stored 50 steps down to 40, which is still too large and becomes 28. A
    // stored 30 steps down to 20, which already fits.
    QTest::newRow("stored above the bank") << bank << 50 << -10 << bank;
    QTest::newRow("stored just above the bank") << bank << 30 << -10 << 20;
    // These banks are larger than the real set of questions. They show that a full bank which is
    // not a multiple of ten is reached from below and left again downwards.
    QTest::newRow("bank of 125: plus from 120") << 125 << 120 << 10 << 125;
    QTest::newRow("bank of 125: minus from 125") << 125 << 125 << -10 << 120;
    QTest::newRow("bank of 120: minus from 120") << 120 << 120 << -10 << 110;
}

void TestProgressTab::quickTestSizeSteps()
{
    QFETCH(int, bank);
    QFETCH(int, size);
    QFETCH(int, step);
    QFETCH(int, expected);
    SignedInApp signedIn;
    App &app = signedIn.app();
    // The limit comes from the total stored with the user, so overwriting that column is enough to
    // imitate a bank of another size. The reload brings the new total into the user object.
    signedIn.ctx().dal->executeUnnamed("UPDATE users SET numberOfQuestionsInAllTopics = @bank WHERE id = @id",
                                       {{"bank", bank}, {"id", signedIn.userId()}});
    signedIn.reloadUser();
    // Set before the settings screen opens, because the screen shows the stored size as it finds
    // it.
    app.setQuickTestNumberOfQuestions(size);
    QTest::mouseClick(progressView(app)->btnQuickTestSettings, Qt::LeftButton);
    auto *settings = qobject_cast<SAQuickTestSettingsView *>(app.navigator()->activeView());
    QVERIFY(settings);
    QCOMPARE(settings->title(), QString("Quick Test Settings"));
    QVERIFY(settings->navigator()->tabBarVisible());
    // A stored size above the bank is shown unchanged and only a step brings it into range. With
    // 50 stored and 28 in the bank, the field reads 50, fewer is enabled and more is disabled.
    QCOMPARE(settings->txtQuickTestNumberOfQuestions->text(), QString::number(size));
    QCOMPARE(settings->btnQuickTestFewerQuestions1->isEnabled(), size > 1);
    QCOMPARE(settings->btnQuickTestMoreQuestions1->isEnabled(), size < bank);

    // Only the sign of the step picks the button. Its size of ten is the view's own rule and is
    // not passed on.
    QPushButton *button = step < 0 ? settings->btnQuickTestFewerQuestions1 : settings->btnQuickTestMoreQuestions1;
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(app.quickTestNumberOfQuestions(), expected);
    QCOMPARE(settings->txtQuickTestNumberOfQuestions->text(), QString::number(expected));
    // Each button goes dead at its own limit: fewer at 1, more at the full bank.
    QCOMPARE(settings->btnQuickTestFewerQuestions1->isEnabled(), expected > 1);
    QCOMPARE(settings->btnQuickTestMoreQuestions1->isEnabled(), expected < bank);
    // Saved at once.
    const auto stored = SettingsStore::load(ApplicationSettings::TYPE_ALIAS, ApplicationSettings::TYPE_ALIAS);
    QVERIFY(stored);
    // Read from the store rather than from the app, so a change held only in memory would fail
    // here.
    QCOMPARE(ApplicationSettings::fromVariantMap(*stored).quickTestNumberOfQuestions, expected);
}

void TestProgressTab::quickTestSettingsSurviveARestart()
{
    SignedInApp signedIn;
    App &app = signedIn.app();
    // The later checks rest on these starting values: one step up from 10 gives the 20 expected
    // after the restart.
    QCOMPARE(app.quickTestNumberOfQuestions(), 10);
    QVERIFY(!app.quickTestIncludeMyQuestions());
    QTest::mouseClick(progressView(app)->btnQuickTestSettings, Qt::LeftButton);
    auto *settings = qobject_cast<SAQuickTestSettingsView *>(app.navigator()->activeView());
    QVERIFY(settings);
    QVERIFY(!settings->chkQuickTestIncludeMyQuestions->isChecked());
    QCOMPARE(settings->btnQuickTestFewerQuestions1->accessibleName(), QString("Fewer questions"));
    QCOMPARE(settings->btnQuickTestMoreQuestions1->accessibleName(), QString("More questions"));
    QTest::mouseClick(settings->btnQuickTestMoreQuestions1, Qt::LeftButton);
    QTest::mouseClick(settings->chkQuickTestIncludeMyQuestions, Qt::LeftButton);
    QVERIFY(app.quickTestIncludeMyQuestions());
    QVERIFY(settings->chkQuickTestIncludeMyQuestions->isChecked());
    QVERIFY(TestSupport::saveScreenshot(app, "quick-test-settings.png"));

    // Back to the Progress screen.
    QTest::mouseClick(settings->btnBack, Qt::LeftButton);
    QCOMPARE(app.navigator()->activeView(), progressView(app));

    // A new application object on the same settings file reads them back.
    {
        App restarted;
        // The saved values are checked only after start(). The inner block destroys this second
        // application before the signed-in one goes away.
        restarted.start();
        QCOMPARE(restarted.quickTestNumberOfQuestions(), 20);
        QVERIFY(restarted.quickTestIncludeMyQuestions());
    }
}

void TestProgressTab::quickTestStartsTheConsole_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("expected");
    QTest::newRow("fewer than the pools hold") << 5 << 5;
    // With 28 questions and 20 mastered, a request for 50 is cut to the 8 that remain, while a
    // request for 5 is met in full.
    QTest::newRow("more than the pools hold") << 50 << StudyBank::QUESTION_COUNT - 20;
}

void TestProgressTab::quickTestStartsTheConsole()
{
    QFETCH(int, size);
    QFETCH(int, expected);
    SignedInApp signedIn;
    App &app = signedIn.app();
    // Twenty mastered questions leave eight to practise.
    storeAnswers(signedIn, allQuestionIds().mid(0, 20), {});
    app.setQuickTestNumberOfQuestions(size);
    QTest::mouseClick(progressView(app)->btnQuickTest, Qt::LeftButton);

    QVERIFY(qobject_cast<TestConsoleView *>(app.navigator()->activeView()));
    // The console opens inside the Progress tab, so the selected tab does not change.
    QCOMPARE(app.navigator()->selectedIndex(), 0);
    const auto run = app.currentTestParameters();
    QVERIFY(run);
    QCOMPARE(run->mode, TestMode::QUICK_TEST);
    QCOMPARE(run->user, app.currentUser());
    QCOMPARE(run->testType, app.currentTestType());
    QCOMPARE(run->questionsFullList.size(), expected);
    // At the start the working list equals the full list, no filter is applied and the first
    // question is current.
    QCOMPARE(run->questions, run->questionsFullList);
    QVERIFY(run->questionsFilteredList.isEmpty());
    QCOMPARE(run->questionIndex, 0);
    QCOMPARE(run->timeAllowedInSeconds, 0);
    // This is the same slice that was stored as correct above, so none of its ids may turn up in
    // the run.
    const QList<int> mastered = allQuestionIds().mid(0, 20);
    for (const auto &q : run->questionsFullList)
        QVERIFY(!mastered.contains(q->id()));
    // The only alert may be the console's own notice about the aids.
    if (alertOpen(app))
        QCOMPARE(app.dialogs().alertPopup()->message(), TestConsoleView::NOTICE_ASSISTANCE_FEATURES);
}

void TestProgressTab::quickTestWithNothingLeft()
{
    SignedInApp signedIn;
    App &app = signedIn.app();
    storeAnswers(signedIn, allQuestionIds(), {});
    SAHomeView *view = progressView(app);
    QTest::mouseClick(view->btnQuickTest, Qt::LeftButton);
    QVERIFY(alertOpen(app));
    QCOMPARE(app.dialogs().alertPopup()->message(),
             QString("You have successfully answered all the questions in this app - well done!"));
    QCOMPARE(app.dialogs().alertPopup()->buttonText(), QString("OK"));
    // No console has been pushed: the alert appears over the unchanged Progress screen.
    QCOMPARE(app.navigator()->activeView(), view);
    // The empty run is still the current one.
    QVERIFY(app.currentTestParameters());
    QVERIFY(app.currentTestParameters()->questionsFullList.isEmpty());
    QCOMPARE(app.currentTestParameters()->mode, TestMode::QUICK_TEST);
}

void TestProgressTab::doubleTapsActOnce_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("arrives");
    // Two gaps for three buttons give six rows. The gap is part of the row name, which keeps the
    // names distinct.
    for (int gap : {20, 60}) {
        QTest::addRow("Start a Quick Test, %d ms", gap) << "btnQuickTest" << gap << "TestConsoleView";
        QTest::addRow("quick-test settings, %d ms", gap) << "btnQuickTestSettings" << gap << "SAQuickTestSettingsView";
        QTest::addRow("help, %d ms", gap) << "btnHelp" << gap << "SAHomeHelpView";
    }
}

// The second tap of a double tap, on the screen sliding away or the one sliding in, does nothing.
void TestProgressTab::doubleTapsActOnce()
{
    QFETCH(QString, button);
    QFETCH(int, gap);
    QFETCH(QString, arrives);
    SignedInApp signedIn;
    App &app = signedIn.app();
    SAHomeView *view = progressView(app);
    // Any name other than the two listed falls through to the help button.
    QWidget *tapped = button == "btnQuickTest" ? view->btnQuickTest
        : button == "btnQuickTestSettings"     ? view->btnQuickTestSettings
                                               : view->btnHelp;
    signedIn.doubleTap(tapped, gap);
    ViewNavigator *tab = app.navigator()->navigatorAt(0);
    // The root and one opened screen make two. If the second tap also counted, the tab would hold
    // three, or a different screen would be on top.
    QCOMPARE(tab->length(), 2);
    QCOMPARE(QString(tab->activeView()->metaObject()->className()), arrives);

    // Back from the settings, tapped twice: the Progress screen, nothing opened from it.
    if (auto *settings = qobject_cast<SAQuickTestSettingsView *>(tab->activeView())) {
        signedIn.doubleTap(settings->btnBack, gap);
        // A length of one shows that the second tap neither went back further nor pressed
        // something on the Progress screen that slid in.
        QCOMPARE(tab->length(), 1);
        QCOMPARE(tab->activeView(), progressView(app));
    }
}

void TestProgressTab::syncFromTheButton_data()
{
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("success") << true;
    QTest::newRow("push refused") << false;
}

void TestProgressTab::syncFromTheButton()
{
    QFETCH(bool, succeeds);
    SignedInApp signedIn;
    App &app = signedIn.app();
    connectToService(signedIn);
    // Ends the test if the setup in the helper failed, since its QVERIFY cannot do that from
    // there.
    if (QTest::currentTestFailed())
        return;
    // One answer gives the push something to carry. The success branch expects exactly this one
    // history row at the service.
    storeAnswers(signedIn, {1101}, {});
    SAHomeView *view = progressView(app);
    view->loadData();
    if (!succeeds)
        service->setNextReply("PushMcqData.ashx", 500, "Server error");

    QTest::mouseClick(view->btnSyncWithServer, Qt::LeftButton);
    // The reply can only arrive once events are processed, so the indicator is still open directly
    // after the click. The wait that follows runs the event loop until it closes.
    QVERIFY(busyOpen(app));
    QCOMPARE(app.dialogs().busyIndicatorPopup()->message(), QString("Synchronising..."));
    QVERIFY(QTest::qWaitFor([&] { return !busyOpen(app); }, 20000));

    if (succeeds) {
        QVERIFY(!alertOpen(app));
        const qint32 synced = app.currentUser()->dateLastSynced();
        // The stamp may lie up to a minute behind the present, so the check does not depend on the
        // exact second or on small clock differences.
        QVERIFY(synced >= DateUtils::nowTime() - 60);
        QCOMPARE(view->lblDateLastSynced->text(),
                 "Last sync: " + DateUtils::dateTimeToString_DD_MMM_YYYY_HH_MM_SS(DateUtils::intToDateTime(synced)));
        QCOMPARE(view->lblQuestionsCorrect->text(), QString("1"));
        QCOMPARE(service->storedHistoryCount(), 1);
    } else {
        // The alert need not be open at the moment the indicator closes, so it gets a wait of its
        // own.
        QVERIFY(QTest::qWaitFor([&] { return alertOpen(app); }, 5000));
        const QString message = app.dialogs().alertPopup()->message();
        QVERIFY2(message.startsWith("Could not synchronise your data with the server:\n\n"), qPrintable(message));
        QVERIFY(message.endsWith("\n\nPlease check your network connection and try again."));
        QVERIFY(message.contains("500"));
        QCOMPARE(app.dialogs().alertPopup()->buttonText(), QString("OK"));
        // A refused push must leave the date as it was, so the learner is not told of a
        // synchronisation that did not happen.
        QCOMPARE(view->lblDateLastSynced->text(), QString("Last sync: N/A"));
    }
}

void TestProgressTab::syncWithAnEmptyMessage()
{
    SignedInApp signedIn;
    App &app = signedIn.app();
    // The handler is called directly without a message, so no service is needed. The sentence then
    // ends with a full stop instead of a colon followed by an empty line of detail.
    progressView(app)->syncError();
    QVERIFY(alertOpen(app));
    QCOMPARE(app.dialogs().alertPopup()->message(),
             QString("Could not synchronise your data with the server.\n\nPlease check your network connection and "
                     "try again."));
}

void TestProgressTab::oneSyncAfterAnOnlineSignIn_data()
{
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("success") << true;
    QTest::newRow("failure") << false;
}

void TestProgressTab::oneSyncAfterAnOnlineSignIn()
{
    QFETCH(bool, succeeds);
    SignedInApp::Options options;
    // The private tabs are held back so that the service can be connected first. Showing them is
    // what starts the synchronisation here.
    options.showPrivateTabs = false;
    SignedInApp signedIn(options);
    App &app = signedIn.app();
    connectToService(signedIn);
    if (QTest::currentTestFailed())
        return;
    if (!succeeds)
        service->setNextReply("PushMcqData.ashx", 403, "Unknown device");
    app.syncOnLogin = true;
    app.showPrivateTabs();
    // The flag is cleared as the tabs are shown, so showing the view again does not start another
    // run.
    QVERIFY(!app.syncOnLogin);
    QVERIFY(busyOpen(app));
    QVERIFY(QTest::qWaitFor([&] { return !busyOpen(app); }, 20000));
    QTest::qWait(100); // a second run would have begun by now
    // Counting requests at the service also catches a second run whose indicator had gone
    // unnoticed. The refused push counts as well and must not be repeated.
    QCOMPARE(service->requestCount("PushMcqData.ashx"), 1);
    SAHomeView *view = progressView(app);
    if (succeeds) {
        QVERIFY(!alertOpen(app));
        QVERIFY(view->lblDateLastSynced->text() != QString("Last sync: N/A"));
    } else {
        QVERIFY(QTest::qWaitFor([&] { return alertOpen(app); }, 5000));
        QVERIFY(app.dialogs().alertPopup()->message().startsWith("Could not synchronise your data with the server"));
        QCOMPARE(view->lblDateLastSynced->text(), QString("Last sync: N/A"));
    }
}

void TestProgressTab::helpScreens()
{
    // Each pass signs in afresh, and the flag is set before the help screen is opened, so its
    // paragraph about synchronisation is shown or hidden accordingly.
    for (bool syncEnabled : {true, false}) {
        SignedInApp signedIn;
        App &app = signedIn.app();
        app.syncEnabled = syncEnabled;
        SAHomeView *view = progressView(app);
        QCOMPARE(view->btnHelp->accessibleName(), QString("Help"));
        QTest::mouseClick(view->btnHelp, Qt::LeftButton);
        auto *help = qobject_cast<SAHomeHelpView *>(app.navigator()->activeView());
        QVERIFY(help);
        QCOMPARE(help->title(), QString("Help"));
        QCOMPARE(help->testGroupName, QString("LGV"));
        // Help screens hide the tab bar, while the settings screen keeps it, as quickTestSizeSteps
        // checks.
        QVERIFY(!app.navigator()->navigatorAt(0)->tabBarVisible());
        QCOMPARE(help->lblSyncHelp->isVisibleTo(help), syncEnabled);
        // Both passes would write the same file name, so only the one with the full text saves a
        // picture.
        if (syncEnabled)
            QVERIFY(TestSupport::saveScreenshot(app, "progress-help.png"));
        QTest::mouseClick(help->btnBack, Qt::LeftButton);
        QCOMPARE(app.navigator()->activeView(), view);

        QTest::mouseClick(view->btnQuickTestSettings, Qt::LeftButton);
        auto *settings = qobject_cast<SAQuickTestSettingsView *>(app.navigator()->activeView());
        QVERIFY(settings);
        QTest::mouseClick(settings->btnHelp, Qt::LeftButton);
        auto *settingsHelp = qobject_cast<SAQuickTestSettingsHelpView *>(app.navigator()->activeView());
        QVERIFY(settingsHelp);
        QVERIFY(!app.navigator()->navigatorAt(0)->tabBarVisible());
        if (syncEnabled)
            QVERIFY(TestSupport::saveScreenshot(app, "quick-test-settings-help.png"));
        QTest::mouseClick(settingsHelp->btnBack, Qt::LeftButton);
        // Help was opened on top of the settings, so going back leads there and not to the
        // Progress screen.
        QVERIFY(qobject_cast<SAQuickTestSettingsView *>(app.navigator()->activeView()));
    }
}

// Supplies main() with an application object and runs the slots. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestProgressTab)
#include "tst_progresstab.moc"
