/*
 * Runs the application's main window as a learner would use it, over a local HTTPS service and a
 * temporary database, and checks both what the screens show and what the database and the service
 * hold afterwards. Each journey opens a device, signs in, taps through the screens and compares
 * texts, counts and stored rows. The small steps wait for a condition and return false with a
 * warning, while the longer shared journeys use the Qt Test macros and leave the results screen
 * open for their caller. The database and settings belong to the device and outlive an application
 * restart; the service belongs to the test function, so a second device finds what the first one
 * uploaded. A device must be open before any step that touches the screen or runs a query.
 */
#include "Answer.h"
#include "DAL.h"
#include "Module.h"
#include "ModuleTestType.h"
#include "ObjectContext.h"
#include "PLVRMultipleChoiceQuestions.h"
#include "Question.h"
#include "Screenshot.h"
#include "SettingsStore.h"
#include "StandInService.h"
#include "StudyBank.h"
#include "TestCertificates.h"
#include "TestParameters.h"
#include "TestSupport.h"
#include "Topic.h"
#include "User.h"
#include "components/ImageCheckBox.h"
#include "components/ImageRadioButton.h"
#include "components/QuestionDisplay.h"
#include "platform/ActionBar.h"
#include "platform/DeviceInfo.h"
#include "platform/ModalPopup.h"
#include "platform/RuntimeDPI.h"
#include "platform/TabBar.h"
#include "platform/TabbedViewNavigator.h"
#include "platform/WebRequest.h"
#include "popups/Dialogs.h"
#include "views/private_zone/common/MockTestCountdown.h"
#include "views/private_zone/common/TestConsoleAnswersView.h"
#include "views/private_zone/common/TestConsoleResultsView.h"
#include "views/private_zone/common/TestConsoleSummaryView.h"
#include "views/private_zone/common/TestConsoleView.h"
#include "views/private_zone/progress/SAHomeView.h"
#include "views/private_zone/mock_tests/SAMockTestsHomeRow.h"
#include "views/private_zone/mock_tests/SAMockTestsHomeView.h"
#include "views/private_zone/progress/SAQuickTestSettingsView.h"
#include "views/private_zone/topic_tests/ModuleSelectorView.h"
#include "views/private_zone/topic_tests/ModuleTestTypeSelectorView.h"
#include "views/shared/RowList.h"
#include "views/private_zone/topic_tests/TopicSelectorRow.h"
#include "views/private_zone/topic_tests/TopicSelectorView.h"
#include "views/public_zone/LoginView.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>

#include <algorithm>

// The learner's journeys through the whole application: signed in through the Login screen
// against the stand-in service over HTTPS, on the study bank as the working database (its
// answers are known, so every count can be checked), driven by taps and typing.
namespace {

using App = PLVRMultipleChoiceQuestions;

// The service hands this id out at sign-in, signIn() expects it on the current user, and the
// stored queries bind it as @u, so the three have to agree.
const int ACCOUNT = 4242;
const QString USERNAME = QStringLiteral("sam.learner");
// Spaces and an ampersand are characters that form and XML encodings have to escape, so a sign-in
// that works with this password covers them too.
const QString PASSWORD = QStringLiteral("correct horse & co");
// An upper limit for one wait, not a delay: qWaitFor returns as soon as its condition holds, so a
// large value costs time only when a step fails.
const int WAIT_MS = 20000;

// The values are positions in the tab bar and are cast to int for it. They fit the signed-in tabs
// only; before sign-in, position 1 is Login.
enum class Tab { Progress = 0, Practice = 1, MockTests = 2 };
// Partly leaves something chosen only on a question with two or more correct answers; with a
// single correct answer it taps nothing and equals Nothing.
enum class Answering { Correctly, Wrongly, Partly, Nothing };

} // namespace

// Qt Test runs the private slots in the order they are declared, apart from initTestCase, init and
// cleanup, which it calls around them. Every journey opens its own device first, so none builds on
// the one before it. The helpers below the slots are plain members and are not run as tests.
class TestJourneys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void practiceTest();
    void resultsAndAnswerReview();
    void myQuestionsAndTheResultsOffers();
    void mockTestPassedAndFailed();
    void mockTestPausedAndTimeUp();
    void quickTestSettingsAcrossARestart();
    void synchroniseThenASecondDevice();
    void logoutAndOfflineSignIn();

private:
    // Journeys shared by several: the Full Test of Air brakes answered in every way, up to its
    // results; a mock test with `correct` right answers, up to its results.
    void practiseAirBrakes(bool screenshots = false);
    // Expects the default duration of the study bank, because it checks the clock at its full time
    // when the test opens.
    void takeMockTest(int correct, bool screenshots = false);
    // The counts of a results screen as shown.
    void checkResults(TestConsoleResultsView *results, int correct, int incorrect, int notFullyAnswered,
                      const QString &score);
    QString topicRowCount(TopicSelectorView *topics, const QString &name);
    // A device: its own storage with the study bank, its settings, the application object.
    void newDevice(int mockTestDurationSeconds = StudyBank::DEFAULT_MOCK_TEST_DURATION_SECONDS);
    // Replaces only the application object. Storage and settings file stay, which is what makes a
    // second call on the same device a restart.
    void startApp();
    void closeDevice();

    // Steps, each false (with a warning saying why) when the learner would be stuck.
    bool signIn(const QString &username = USERNAME, const QString &password = PASSWORD);
    // Returns once the tab is selected; the screen on it still has to be awaited with
    // waitForScreen().
    bool tapTab(Tab tab);
    bool tapRow(QListWidget *list, int row);
    bool tapButton(QAbstractButton *button);
    // Scrolls the widget into sight and waits until the window shows it at its centre.
    bool inSight(QWidget *widget);
    bool closeAlert(const QString &message, const QString &button = QStringLiteral("OK"));
    // The option is the text on the button to tap, so the caller does not depend on which of the
    // two buttons carries it.
    bool answerQuery(const QString &message, const QString &option);
    bool answerOnScreen(TestConsoleView *console, Answering how);
    template<class V>
    V *waitForScreen();

    // Goes through the selected tab's navigator, so after a change of tab it answers for the new
    // tab at once.
    View *activeView() const { return app->navigator()->selectedNavigator()->activeView(); }
    QString actionBarTitle() const { return app->navigator()->selectedNavigator()->actionBar()->title(); }
    AlertPopup *openAlert() const;
    QueryPopup *openQuery() const;
    bool busyOpen() const;
    Question &questionOnScreen() const;
    // The query has to name its result column n and may use @u for the account. A query that
    // yields no row reads as 0 here and as an empty text in storedText(), and so does a misnamed
    // column.
    qint64 storedCount(const QString &sql);
    QString storedText(const QString &sql);
    // "questionId:correct,assisted" of every seen question; the questions in My Questions.
    QString storedStates() { return storedText(STATES_SQL); }
    QString storedMyQuestions() { return storedText(MY_QUESTIONS_SQL); }
    // The ordered subquery puts the rows in question order before they are joined, so the whole
    // text can be compared at once. For example, "1102:0,1" stands for question 1102 with its last
    // answer not correct and assisted.
    static inline const QString STATES_SQL = QStringLiteral(
        "SELECT group_concat(s, ' ') AS n FROM (SELECT questionId || ':' || lastAnswerWasCorrect || ',' ||"
        " lastAttemptWasAssisted AS s FROM userQuestions WHERE userId = @u AND hasBeenSeen = 1 ORDER BY questionId)");
    // Gives the ids in ascending order, such as "1102 1103 1105". With no question in the list
    // group_concat yields NULL, which storedText() turns into an empty text.
    static inline const QString MY_QUESTIONS_SQL = QStringLiteral(
        "SELECT group_concat(questionId, ' ') AS n FROM (SELECT questionId FROM userQuestions"
        " WHERE userId = @u AND isInMyQuestionsList = 1 ORDER BY questionId)");
    void shoot(const QString &name);

    // Members are destroyed in reverse order of declaration, so the application goes before the
    // storage and the service it works with. Keep app below both when adding members.
    std::unique_ptr<TestCertificates> certificates;
    std::unique_ptr<StandInService> service;
    std::unique_ptr<TestStorage> storage;
    std::unique_ptr<App> app;
    // Number of the last screenshot in the running test function; init() sets it back so that the
    // numbering of one journey does not depend on the others.
    int shots = 0;
};

void TestJourneys::initTestCase()
{
    // These settings are static and hold for the whole run. Without transitions and fades a view
    // or popup does not spend time in a half-shown state in which a tap would miss it.
    ViewNavigator::setTransitionsEnabled(false);
    ModalPopup::setFadeDuration(0);
    // A fixed density keeps the layout the same whatever screen the tests run on.
    RuntimeDPI::setRuntimeDPI(160);
    certificates = std::make_unique<TestCertificates>();
    // One certificate serves the whole run. It is registered before the first request, and init()
    // gives the same one to every new service, so the HTTPS connections are accepted without
    // further setup.
    WebRequest::addTrustedCertificates({QSslCertificate(certificates->certificatePem())});
}

void TestJourneys::init()
{
    shots = 0;
    // A new service for each test function starts with no requests and no stored history, which
    // lets the synchronisation journey compare absolute counts.
    service = std::make_unique<StandInService>();
    service->addAccount({USERNAME, PASSWORD, ACCOUNT, QStringLiteral("Sam"), QStringLiteral("Learner"), 22});
    // A result of 0 means that the service is not listening. The failed check in init() then makes
    // Qt Test skip the journey instead of letting it run into time-outs.
    QVERIFY(service->listen(QSslCertificate(certificates->certificatePem()), QSslKey(certificates->keyPem(), QSsl::Rsa))
            != 0);
}

// Qt Test calls this after a failed journey as well, so it must cope with a device that was opened
// only halfway or not at all; resetting an empty unique_ptr does nothing.
void TestJourneys::cleanup()
{
    // The device closes first, so the application is gone before the service it talks to stops.
    closeDevice();
    service.reset();
    // The interval is static, so the shortened one from the time-up journey would otherwise speed
    // up the clock of later mock tests.
    MockTestCountdown::setTickInterval(MockTestCountdown::DEFAULT_TICK_INTERVAL_MS);
}

void TestJourneys::newDevice(int mockTestDurationSeconds)
{
    // Ends the previous device completely before its successor exists, since the settings file and
    // the device information are shared static state.
    closeDevice();
    storage = std::make_unique<TestStorage>();
    // The settings file and the study bank have to be in place before startApp(), which starts the
    // application on them.
    SettingsStore::setFile(storage->path() + QStringLiteral("/settings.ini"));
    StudyBank::install(*storage, mockTestDurationSeconds);
    startApp();
}

void TestJourneys::startApp()
{
    // Destroys the old application before building the new one; assigning the new object directly
    // would have both alive for a moment, on the same database and settings.
    app.reset();
    app = std::make_unique<App>();
    // Set before start(), so that no request can go to another address. Without a service the
    // application gets a loopback address instead.
    app->WEB_SERVICE_BASE_URL = service ? service->baseUrl() : QStringLiteral("https://127.0.0.1:1/Remoting/");
    app->resize(320, 568);
    app->show();
    app->start();
}

void TestJourneys::closeDevice()
{
    // The application goes first because it works on the database inside the storage, which is
    // removed next. The static settings and device information are reset last, when no application
    // is left to read them.
    app.reset();
    storage.reset();
    SettingsStore::setFile(QString());
    DeviceInfo::resetCurrent();
}

AlertPopup *TestJourneys::openAlert() const
{
    // The popup object can exist without being open, so both cases, absent and closed, are turned
    // into null and callers need a single test.
    AlertPopup *alert = app->dialogs().alertPopup();
    return alert && alert->isOpen() ? alert : nullptr;
}

QueryPopup *TestJourneys::openQuery() const
{
    QueryPopup *query = app->dialogs().queryPopup();
    return query && query->isOpen() ? query : nullptr;
}

bool TestJourneys::busyOpen() const
{
    // A missing popup counts as not busy, so waiting for the end of a synchronisation also works
    // before one has ever been shown.
    const auto *busy = app->dialogs().busyIndicatorPopup();
    return busy && busy->isOpen();
}

// Polls the active view while events are processed and returns it as soon as it is a V, or null
// with a warning after the time limit. It returns at once if such a view is already open, so a
// step from one V to the next needs a further check, such as the title.
template<class V>
V *TestJourneys::waitForScreen()
{
    V *view = nullptr;
    // The assignment inside the condition keeps the view found by the last poll, so the cast is
    // not repeated after the wait.
    if (!QTest::qWaitFor([&] { return (view = qobject_cast<V *>(activeView())) != nullptr; }, WAIT_MS))
        qWarning("Expected %s, found %s", V::staticMetaObject.className(),
                 activeView() ? activeView()->metaObject()->className() : "no screen");
    return view;
}

// Makes sure that a click at the widget's centre would reach it. A popup lying over it, a pending
// layout or a scroll position out of range each keep the condition false until they are resolved
// or the time is up.
bool TestJourneys::inSight(QWidget *widget)
{
    // A tap reaches only what the window shows there, once laid out and scrolled to.
    const bool shown = QTest::qWaitFor([&] {
        // Goes through every ancestor because scroll areas can be nested, and repeats on each poll
        // because a late layout can move the widget out of view again.
        for (QWidget *w = widget->parentWidget(); w; w = w->parentWidget())
            if (auto *scroller = qobject_cast<QScrollArea *>(w))
                scroller->ensureWidgetVisible(widget, 0, 0);
        // childAt returns the innermost child at that point, or null outside the window. A label
        // inside a button is therefore accepted through isAncestorOf, which is false for null.
        QWidget *there = app->childAt(widget->mapTo(app.get(), widget->rect().center()));
        return there == widget || widget->isAncestorOf(there);
    }, WAIT_MS);
    if (!shown) {
        QWidget *there = app->childAt(widget->mapTo(app.get(), widget->rect().center()));
        qWarning("%s is not in sight: %s %s lies there", qPrintable(widget->objectName()),
                 there ? there->metaObject()->className() : "nothing", there ? qPrintable(there->objectName()) : "");
    }
    return shown;
}

// Accepts null and fails with a warning, so callers can pass on the result of a lookup unchecked.
bool TestJourneys::tapButton(QAbstractButton *button)
{
    // Buttons are often enabled only after the previous step has been worked off, so being
    // disabled is waited out and is not a failure at first.
    if (!button || !QTest::qWaitFor([&] { return button->isVisible() && button->isEnabled(); }, WAIT_MS)) {
        qWarning("Button %s cannot be tapped", button ? qPrintable(button->text()) : "(none)");
        return false;
    }
    if (!inSight(button))
        return false;
    // The click goes to the window at the button's position and not to the button itself, so Qt
    // delivers it to whatever lies there, as with a real tap.
    QTest::mouseClick(app->windowHandle(), Qt::LeftButton, {}, button->mapTo(app.get(), button->rect().center()));
    return true;
}

bool TestJourneys::tapTab(Tab tab)
{
    if (!tapButton(app->navigator()->tabBar()->button(int(tab))))
        return false;
    // A tab that is already selected satisfies this at once, so tapping the current tab is
    // allowed.
    return QTest::qWaitFor([&] { return app->navigator()->selectedIndex() == int(tab); }, WAIT_MS);
}

bool TestJourneys::tapRow(QListWidget *list, int row)
{
    // QListWidget returns null for a row outside its range, so a missing list and a missing row
    // end in the same warning.
    QListWidgetItem *item = list ? list->item(row) : nullptr;
    if (!item) {
        qWarning("No row %d to tap", row);
        return false;
    }
    // Through the window, on the row as drawn.
    QPoint at;
    // The row's rectangle is in viewport coordinates and may lie outside the visible part, hence
    // the check that its centre is inside. Either the bare viewport or a row widget, which is a
    // child of the viewport, may lie under the point.
    const bool shown = QTest::qWaitFor([&] {
        list->scrollToItem(item);
        at = list->viewport()->mapTo(app.get(), list->visualItemRect(item).center());
        QWidget *there = app->childAt(at);
        return list->viewport()->rect().contains(list->visualItemRect(item).center())
            && (there == list->viewport() || list->viewport()->isAncestorOf(there));
    }, WAIT_MS);
    if (!shown) {
        qWarning("Row %d is not in sight", row);
        return false;
    }
    QTest::mouseClick(app->windowHandle(), Qt::LeftButton, {}, at);
    return true;
}

// Waits for an alert, compares message and button text exactly, and only then taps it. An
// unexpected alert is left open and its text goes into the warning, so the failed run shows what
// came instead.
bool TestJourneys::closeAlert(const QString &message, const QString &button)
{
    if (!QTest::qWaitFor([&] { return openAlert() != nullptr; }, WAIT_MS)) {
        qWarning("No alert came; expected: %s", qPrintable(message));
        return false;
    }
    AlertPopup *alert = openAlert();
    if (alert->message() != message || alert->btnOk->text() != button) {
        qWarning("Alert \"%s\" [%s]; expected \"%s\" [%s]", qPrintable(alert->message()),
                 qPrintable(alert->btnOk->text()), qPrintable(message), qPrintable(button));
        return false;
    }
    if (!tapButton(alert->btnOk))
        return false;
    // Compares with the alert just closed and not with null, because closing one alert may open
    // the next. The old pointer is only compared here, not followed, so it may already be deleted.
    return QTest::qWaitFor([&] { return openAlert() != alert; }, WAIT_MS);
}

// Works like closeAlert() for a question with two options: wait, compare the message, tap the
// wanted option, and wait until this query is no longer the open one.
bool TestJourneys::answerQuery(const QString &message, const QString &option)
{
    if (!QTest::qWaitFor([&] { return openQuery() != nullptr; }, WAIT_MS)) {
        qWarning("No query came; expected: %s", qPrintable(message));
        return false;
    }
    QueryPopup *query = openQuery();
    if (query->message() != message) {
        qWarning("Query \"%s\"; expected \"%s\"", qPrintable(query->message()), qPrintable(message));
        return false;
    }
    // The button is found by its text; null means that neither option carries it, which is
    // reported before anything is tapped.
    QPushButton *button = query->btnOption1->text() == option ? query->btnOption1
        : query->btnOption2->text() == option                 ? query->btnOption2
                                                              : nullptr;
    if (!button) {
        qWarning("The query offers no \"%s\"", qPrintable(option));
        return false;
    }
    if (!tapButton(button))
        return false;
    return QTest::qWaitFor([&] { return openQuery() != query; }, WAIT_MS);
}

// Types the credentials on the Login tab and waits for the outcome, so it needs a signed-out
// application. On a refusal it returns false and leaves the alert open for the caller to check and
// close, as the offline journey does with a wrong password.
bool TestJourneys::signIn(const QString &username, const QString &password)
{
    if (!tapTab(Tab(1))) // Login, beside Home
        return false;
    auto *login = waitForScreen<LoginView>();
    if (!login)
        return false;
    // The fields are emptied first, since keyClicks adds to the text that is there and an earlier
    // attempt may have left some.
    login->txtUsername->clear();
    QTest::mouseClick(login->txtUsername, Qt::LeftButton);
    QTest::keyClicks(login->txtUsername, username);
    login->txtPassword->clear();
    QTest::mouseClick(login->txtPassword, Qt::LeftButton);
    QTest::keyClicks(login->txtPassword, password);
    if (!tapButton(login->btnLogin))
        return false;
    // Signed in once the study tabs stand and the synchronisation an online sign-in starts is over.
    const bool done = QTest::qWaitFor(
        [&] { return openAlert() || (app->navigator()->navigatorAt(0)->label() == QLatin1String("Progress") && !busyOpen()); },
        WAIT_MS);
    // An alert ends the wait early, so a refused sign-in is reported with its message and does not
    // use up the time limit.
    if (!done || openAlert()) {
        qWarning("Not signed in: %s", openAlert() ? qPrintable(openAlert()->message()) : "timed out");
        return false;
    }
    // The tabs alone do not tell who is signed in, so the account id is compared as well.
    return app->currentUser() && app->currentUser()->id() == ACCOUNT;
}

// Returns a reference into the running test's question list. It needs a test in progress with a
// valid index, and should be fetched again after moving to another question.
Question &TestJourneys::questionOnScreen() const
{
    const auto &run = *app->currentTestParameters();
    return *run.questions.at(run.questionIndex);
}

// Taps the rows of the question on screen: all its correct answers, a wrong one in place of
// the last correct one, one correct answer too few, or none.
bool TestJourneys::answerOnScreen(TestConsoleView *console, Answering how)
{
    // Splits the row numbers into correct and wrong ones by the question's own data, so the tests
    // need no table of answers. Row k on the screen is taken to show answer k.
    const Question &question = questionOnScreen();
    QList<int> rows;
    QList<int> wrongRows;
    for (int k = 0; k < question.answers().size(); ++k)
        (question.answers().at(k)->isCorrect() ? rows : wrongRows) << k;
    if (how == Answering::Nothing)
        return true;
    // Needs at least one correct and one wrong answer. With answers 0 and 2 correct and 1 wrong,
    // the rows to tap change from 0, 2 to 0, 1, so the number of chosen answers stays right.
    if (how == Answering::Wrongly)
        rows.last() = wrongRows.first();
    if (how == Answering::Partly)
        rows.removeLast();
    for (int k : std::as_const(rows)) {
        // On the answer's text, through the window, as a finger lands.
        AnswerChoiceRow *row = console->questionDisplay->rowInUse(k);
        // The label is checked and not the whole row, because its centre is where the click lands.
        if (!inSight(row->lbl()))
            return false;
        QTest::mouseClick(app->windowHandle(), Qt::LeftButton, {}, row->lbl()->mapTo(app.get(), row->lbl()->rect().center()));
        // Waits for each choice to show before the next tap, so a tap that has no effect is
        // reported with its own answer and question.
        if (!QTest::qWaitFor([&] { return row->selected(); }, WAIT_MS)) {
            qWarning("A tap on the text of answer %d of question %d chose nothing", k, question.id());
            return false;
        }
    }
    return true;
}

qint64 TestJourneys::storedCount(const QString &sql)
{
    return app->ctx().dal->executeUnnamed(sql, {{QStringLiteral("@u"), ACCOUNT}}).data.value(0).value(QStringLiteral("n")).toLongLong();
}

QString TestJourneys::storedText(const QString &sql)
{
    return app->ctx().dal->executeUnnamed(sql, {{QStringLiteral("@u"), ACCOUNT}}).data.value(0).value(QStringLiteral("n")).toString();
}

// The macros inside return only from this function, so a caller that must stop on a mismatch has
// to ask QTest::currentTestFailed().
void TestJourneys::checkResults(TestConsoleResultsView *results, int correct, int incorrect, int notFullyAnswered,
                                const QString &score)
{
    // Only 1 takes the singular: 0 gives "questions", as on the screen.
    auto plural = [](int n) { return n == 1 ? QString() : QStringLiteral("s"); };
    QCOMPARE(results->lblQuestionsCorrect->text(), QString::number(correct));
    QCOMPARE(results->lblQuestionsCorrectText->text(), "correctly answered question" + plural(correct));
    QCOMPARE(results->lblQuestionsIncorrect->text(), QString::number(incorrect));
    QCOMPARE(results->lblQuestionsIncorrectText->text(), "incorrectly answered question" + plural(incorrect));
    QCOMPARE(results->lblQuestionsIncomplete->text(), QString::number(notFullyAnswered));
    QCOMPARE(results->lblQuestionsIncompleteText->text(), "question" + plural(notFullyAnswered) + " not fully answered");
    QCOMPARE(results->lblYourScore->text(), score);
}

QString TestJourneys::topicRowCount(TopicSelectorView *topics, const QString &name)
{
    // Looks the row up by its shown name and not by position. If it is absent, the returned
    // placeholder names the topic, so the failing comparison says which row was missing.
    for (int row = 0; row < topics->lstTopics->count(); ++row) {
        auto *widget = qobject_cast<TopicSelectorRow *>(topics->lstTopics->itemWidget(topics->lstTopics->item(row)));
        if (widget && widget->lblName->text() == name)
            return widget->lblQuestionCount->text();
    }
    return QStringLiteral("(no row %1)").arg(name);
}

void TestJourneys::shoot(const QString &name)
{
    // Lets pending layout and paint events run, so that the picture shows the state that was just
    // checked.
    QCoreApplication::processEvents();
    // The counter is raised before use and padded to two digits, which keeps the files in the
    // order they were taken: the first one of practiceTest is
    // journey-practiceTest-01-progress.png.
    TestSupport::saveScreenshot(*app, QStringLiteral("journey-%1-%2-%3.png")
                                          .arg(QString::fromLatin1(QTest::currentTestFunction()))
                                          .arg(++shots, 2, 10, QLatin1Char('0'))
                                          .arg(name));
}

// Practice tab, topic, module, Full Test: every way of answering, the summary's reviews and
// the end of the test.
void TestJourneys::practiseAirBrakes(bool screenshots)
{
    // Hides the member of the same name, so the calls below need no condition of their own and
    // only the journey that asks for pictures saves them.
    auto shoot = [&](const QString &name) {
        if (screenshots)
            this->shoot(name);
    };
    QVERIFY(tapTab(Tab::Practice));
    auto *topics = waitForScreen<TopicSelectorView>();
    QVERIFY(topics);
    QCOMPARE(actionBarTitle(), QString("Practice"));
    shoot(QStringLiteral("practice"));
    QCOMPARE(topics->topics.at(0)->name(), QString("Braking"));
    // Rows are tapped by number, so the check before each tap confirms that the entry at that
    // position is the expected one.
    QVERIFY(tapRow(topics->lstTopics, 0));
    auto *modules = waitForScreen<ModuleSelectorView>();
    QVERIFY(modules);
    QCOMPARE(actionBarTitle(), QString("Select a module"));
    QCOMPARE(modules->modules.at(1)->name(), QString("Air brakes"));
    shoot(QStringLiteral("modules"));
    QVERIFY(tapRow(modules->lstModules, 1));
    auto *testTypes = waitForScreen<ModuleTestTypeSelectorView>();
    QVERIFY(testTypes);
    QCOMPARE(actionBarTitle(), QString("Select a test type"));
    QCOMPARE(testTypes->items.at(0)->text(), QString("Full Test"));
    QCOMPARE(testTypes->items.at(0)->numberOfQuestions(), 7);
    shoot(QStringLiteral("test-types"));
    QVERIFY(tapRow(testTypes->lstTestTypes, 0));

    auto *console = waitForScreen<TestConsoleView>();
    QVERIFY(console);
    // The notice lies over the console when the test opens and has to be closed first, or the taps
    // would not reach the question.
    QVERIFY(closeAlert(TestConsoleView::NOTICE_ASSISTANCE_FEATURES));
    // Air brakes: 1101 right and flagged, 1102 right after the fifty-fifty, 1103 revealed, 1104
    // (two answers) half answered and skipped, 1105 wrong, 1106 right and put into My
    // Questions, 1107 left alone.
    for (int i = 0; i < 7; ++i) {
        // On later rounds this returns at once, as the screen of the previous question is of the
        // same type. The title check that follows is what waits for the new question.
        console = waitForScreen<TestConsoleView>();
        QVERIFY(console);
        QTRY_COMPARE_WITH_TIMEOUT(actionBarTitle(), QString("Question %1 of 7").arg(i + 1), WAIT_MS);
        QCOMPARE(console->btnNext->text(), i == 6 ? QString("View Summary") : QString("Next"));
        QCOMPARE(console->btnPrev->isEnabled(), i > 0);
        const Question &q = questionOnScreen();
        QCOMPARE(console->questionDisplay->lblQuestionText->text(), q.text());
        // Among these seven questions only 1101 has a picture, so the image has to be hidden again
        // on the others.
        QCOMPARE(console->questionDisplay->imgQuestion->isVisible(), q.id() == 1101);
        if (i == 2)
            shoot(QStringLiteral("question"));
        // Chosen by question id and not by position, so each question gets its treatment in
        // whatever order the test presents them.
        switch (q.id()) {
        case 1101:
            QCOMPARE(q.text(), QString("What does this sign mean?"));
            QVERIFY(answerOnScreen(console, Answering::Correctly));
            QVERIFY(tapButton(console->btnToggleFlagged));
            QCOMPARE(console->btnToggleFlagged->text(), QString("Remove Flag"));
            break;
        case 1102: {
            QVERIFY(tapButton(console->btnFiftyFifty));
            QVERIFY(answerQuery(TestConsoleView::QUERY_FIFTY_FIFTY, "Yes"));
            auto enabledRows = [console] {
                int enabled = 0;
                for (int k = 0; k < 4; ++k)
                    enabled += console->questionDisplay->rowInUse(k)->isEnabled() ? 1 : 0;
                return enabled;
            };
            // Two of the four rows are disabled by the aid. The correct one is among those left,
            // as the answer tapped next has to be accepted.
            QTRY_COMPARE_WITH_TIMEOUT(enabledRows(), 2, WAIT_MS);
            QVERIFY(!console->btnFiftyFifty->isEnabled());
            QVERIFY(answerOnScreen(console, Answering::Correctly));
            break;
        }
        case 1103:
            QVERIFY(tapButton(console->btnShowAnswers));
            QVERIFY(answerQuery(TestConsoleView::revealQuery(1), "Yes"));
            QTRY_VERIFY_WITH_TIMEOUT(!console->btnShowAnswers->isEnabled(), WAIT_MS);
            // Revealing selects the correct answer by itself, so no row is tapped for this
            // question.
            QCOMPARE(console->questionDisplay->numberOfRowsSelected(), 1);
            break;
        case 1104:
            QCOMPARE(console->questionDisplay->lblAnswerSelectCount->text(), QString("Select two answers"));
            QVERIFY(answerOnScreen(console, Answering::Partly));
            QVERIFY(tapButton(console->btnNext));
            QVERIFY(answerQuery(TestConsoleView::partialAnswerQuery(2, 1), "Stay"));
            // Staying must leave the same question open; only then is Next tapped again to see the
            // same query and skip.
            QCOMPARE(actionBarTitle(), QString("Question %1 of 7").arg(i + 1));
            QVERIFY(tapButton(console->btnNext));
            QVERIFY(answerQuery(TestConsoleView::partialAnswerQuery(2, 1), "Skip"));
            continue; // moved on
        case 1105:
            QVERIFY(answerOnScreen(console, Answering::Wrongly));
            break;
        case 1106:
            QVERIFY(answerOnScreen(console, Answering::Correctly));
            QVERIFY(tapButton(console->btnToggleMyQuestions));
            QCOMPARE(console->btnToggleMyQuestions->text(), QString("Remove from My Questions"));
            // Read while the test is still running: the change to My Questions is stored at once
            // and does not wait for the results.
            QCOMPARE(storedCount("SELECT isInMyQuestionsList AS n FROM userQuestions WHERE userId = @u AND questionId = 1106"), 1);
            break;
        default:
            break;
        }
        // On the seventh question the same button reads "View Summary", so this tap also leads out
        // of the loop to the summary.
        QVERIFY(tapButton(console->btnNext));
    }

    auto *summary = waitForScreen<TestConsoleSummaryView>();
    QVERIFY(summary);
    QCOMPARE(actionBarTitle(), QString("Summary"));
    QCOMPARE(summary->lblNumberOfQuestionsInTest->text(), QString("7"));
    // Complete are 1101, 1105 and 1106. The aided 1102 and 1103, the skipped 1104 and the
    // untouched 1107 make up the four incomplete ones.
    QCOMPARE(summary->lblNumberOfCompleteInTest->text(), QString("3"));
    QCOMPARE(summary->lblNumberOfIncompleteInTest->text(), QString("4"));
    // One flag was set by hand on 1101; the other is on 1104, which was flagged by being skipped.
    QCOMPARE(summary->lblNumberOfFlaggedQuestionsInTest->text(), QString("2"));
    shoot(QStringLiteral("summary"));

    // The flagged: answer the skipped question fully now, take the flag off the other.
    QVERIFY(tapButton(summary->btnReviewFlagged));
    for (int i = 0; i < 2; ++i) {
        console = waitForScreen<TestConsoleView>();
        QVERIFY(console);
        QTRY_COMPARE_WITH_TIMEOUT(actionBarTitle(), QString("Question %1 of 2").arg(i + 1), WAIT_MS);
        if (questionOnScreen().id() == 1104) {
            QCOMPARE(console->questionDisplay->numberOfRowsSelected(), 0); // the half answer was not kept
            QVERIFY(answerOnScreen(console, Answering::Correctly));
        } else {
            QCOMPARE(questionOnScreen().id(), 1101);
            QVERIFY(tapButton(console->btnToggleFlagged));
            QCOMPARE(console->btnToggleFlagged->text(), QString("Add Flag"));
        }
        QCOMPARE(console->btnNext->text(), i == 1 ? QString("View Summary") : QString("Next"));
        QVERIFY(tapButton(console->btnNext));
    }
    summary = waitForScreen<TestConsoleSummaryView>();
    QVERIFY(summary);
    // Answering 1104 moves it from incomplete to complete, so 3 and 4 become 4 and 3. It keeps its
    // flag, while 1101 has lost its own, which leaves one.
    QCOMPARE(summary->lblNumberOfCompleteInTest->text(), QString("4"));
    QCOMPARE(summary->lblNumberOfIncompleteInTest->text(), QString("3"));
    QCOMPARE(summary->lblNumberOfFlaggedQuestionsInTest->text(), QString("1"));

    // The incomplete: the two aided questions and the one left alone, then back at once.
    QVERIFY(tapButton(summary->btnReviewIncomplete));
    console = waitForScreen<TestConsoleView>();
    QVERIFY(console);
    QCOMPARE(actionBarTitle(), QString("Question 1 of 3"));
    QList<int> incomplete;
    // During a review the current test holds only the questions under review, so its list shows
    // directly which ones were picked. It is sorted because the order is not what is being
    // checked.
    for (const auto &q : app->currentTestParameters()->questions)
        incomplete << q->id();
    std::sort(incomplete.begin(), incomplete.end());
    QCOMPARE(incomplete, (QList<int>{1102, 1103, 1107}));
    QVERIFY(tapButton(console->btnReview));
    summary = waitForScreen<TestConsoleSummaryView>();
    QVERIFY(summary);
    QCOMPARE(summary->lblNumberOfIncompleteInTest->text(), QString("3"));

    QVERIFY(tapButton(summary->btnEndTest));
    auto *results = waitForScreen<TestConsoleResultsView>();
    QVERIFY(results);
    QCOMPARE(actionBarTitle(), QString("Topic Test Results"));
    // Correct are 1101, 1104 and 1106, incorrect is 1105, and 1102, 1103 and 1107 count as not
    // fully answered. 3 / 7 is 42.86 percent, shown rounded as 43%.
    checkResults(results, 3, 1, 3, QStringLiteral("43%")); // 3 of 7
    shoot(QStringLiteral("results"));
}

// A practice test to its results, stored once, and back to a Practice tab and a Progress tab
// that show the new counts.
void TestJourneys::practiceTest()
{
    newDevice();
    QVERIFY(signIn());
    shoot(QStringLiteral("progress"));
    practiseAirBrakes(true);
    // A failed check inside the shared journey returns only from that function. Without this test
    // the code below would go on and use a results screen that may not be there.
    if (QTest::currentTestFailed())
        return;
    // Every complete question stored with a history row: the aided as wrong and aided; the one
    // left alone not at all.
    QCOMPARE(storedStates(), QString("1101:1,0 1102:0,1 1103:0,1 1104:1,0 1105:0,0 1106:1,0"));
    QCOMPARE(storedCount("SELECT COUNT(*) AS n FROM userQuestionsHistory WHERE userId = @u"), 6);
    QCOMPARE(storedMyQuestions(), QString("1106"));
    auto *results = qobject_cast<TestConsoleResultsView *>(activeView());
    // The feedback on passing or failing belongs to mock tests, so it must stay hidden after a
    // practice test.
    QVERIFY(!results->lblScoreFeedback->isVisible());
    QVERIFY(results->grpShowIncorrectlyAnsweredQuestions->isVisible());
    QVERIFY(results->grpSyncWithServer->isVisible());

    QVERIFY(tapButton(results->btnBackToModules));
    auto *topics = waitForScreen<TopicSelectorView>();
    QVERIFY(topics);
    QCOMPARE(topicRowCount(topics, "Braking"), QString("3 correct out of 14 questions"));
    QCOMPARE(topicRowCount(topics, "Loads"), QString("0 correct out of 14 questions"));
    // These are 1102, 1103 and 1105: the two aided questions count as struggling along with the
    // wrong one.
    QCOMPARE(topicRowCount(topics, "Struggling Questions"), QString("3 questions"));
    QCOMPARE(topicRowCount(topics, "My Questions"), QString("1 questions"));
    shoot(QStringLiteral("practice-after"));
    QVERIFY(tapTab(Tab::Progress));
    auto *progress = waitForScreen<SAHomeView>();
    QVERIFY(progress);
    QCOMPARE(progress->lblQuestionsCorrect->text(), QString("3"));
    // Differs from the results screen, which showed 1 incorrect: here the aided 1102 and 1103
    // count as incorrect beside 1105. Together 3 + 3 + 22 make the 28 questions of the two topics.
    QCOMPARE(progress->lblQuestionsIncorrect->text(), QString("3"));
    QCOMPARE(progress->lblQuestionsNotYetSeen->text(), QString("22"));
    QCOMPARE(progress->lblQuestionsNotYetSeenText->text(), QString("questions not yet seen"));
    QVERIFY(!progress->grpGoToTopicTests->isVisible());
    shoot(QStringLiteral("progress-after"));
}

// The results screen's review of the wrong answers: the complete questions not answered
// correctly (the aided among them), read-only with the correct answers; coming back stores
// nothing again.
void TestJourneys::resultsAndAnswerReview()
{
    newDevice();
    QVERIFY(signIn());
    practiseAirBrakes();
    if (QTest::currentTestFailed())
        return;
    // The cast cannot give null here, because the shared journey has already waited for this
    // screen and no check in it failed.
    auto *results = qobject_cast<TestConsoleResultsView *>(activeView());
    QVERIFY(tapButton(results->btnShowIncorrectlyAnsweredQuestions));
    QList<int> reviewed;
    for (int i = 0; i < 3; ++i) {
        auto *review = waitForScreen<TestConsoleAnswersView>();
        QVERIFY(review);
        QTRY_COMPARE_WITH_TIMEOUT(actionBarTitle(), QString("Question %1 of 3").arg(i + 1), WAIT_MS);
        const Question &q = questionOnScreen();
        reviewed << q.id();
        QCOMPARE(review->questionDisplay->lblQuestionText->text(), q.text());
        // The review shows the solution and not the learner's choice: exactly the correct rows are
        // selected, and only they are enabled.
        for (int k = 0; k < q.answers().size(); ++k) {
            AnswerChoiceRow *row = review->questionDisplay->rowInUse(k);
            QCOMPARE(row->selected(), q.answers().at(k)->isCorrect());
            QCOMPARE(row->isEnabled(), q.answers().at(k)->isCorrect());
        }
        QCOMPARE(review->btnPrev->isEnabled(), i > 0);
        QCOMPARE(review->btnNext->isEnabled(), i < 2);
        if (i == 0) {
            shoot(QStringLiteral("answer-review"));
            QVERIFY(tapButton(review->btnNarrative));
            QVERIFY(closeAlert(q.narrative()));
        }
        // Next is disabled on the last question, so the review is left with Quit there, which
        // leads back to the results.
        if (i < 2)
            QVERIFY(tapButton(review->btnNext));
        else
            QVERIFY(tapButton(review->btnQuit));
    }
    std::sort(reviewed.begin(), reviewed.end());
    QCOMPARE(reviewed, (QList<int>{1102, 1103, 1105}));

    results = waitForScreen<TestConsoleResultsView>();
    QVERIFY(results);
    QCOMPARE(actionBarTitle(), QString("Topic Test Results"));
    checkResults(results, 3, 1, 3, QStringLiteral("43%"));
    // Still six rows after the review; a seventh would mean that returning to the results stored
    // the test a second time.
    QCOMPARE(storedCount("SELECT COUNT(*) AS n FROM userQuestionsHistory WHERE userId = @u"), 6);
    QCOMPARE(storedStates(), QString("1101:1,0 1102:0,1 1103:0,1 1104:1,0 1105:0,0 1106:1,0"));
}

// My Questions built in the console and by the results' offers (add, then remove), then a
// My Questions test whose combined offer brings the list in line.
void TestJourneys::myQuestionsAndTheResultsOffers()
{
    newDevice();
    QVERIFY(signIn());
    practiseAirBrakes();
    if (QTest::currentTestFailed())
        return;
    auto *results = qobject_cast<TestConsoleResultsView *>(activeView());
    QVERIFY(results->grpAddToMyQuestions->isVisible());
    QVERIFY(results->grpRemoveFromMyQuestions->isVisible());
    QVERIFY(results->grpSyncMyQuestions->isVisible());
    QVERIFY(tapButton(results->btnAddToMyQuestions));
    QVERIFY(closeAlert(TestConsoleResultsView::ADDED_MESSAGE));
    QVERIFY(!results->grpAddToMyQuestions->isVisible());
    // The combined offer covers adding and removing together, so it goes away as soon as one of
    // the two has been taken by itself.
    QVERIFY(!results->grpSyncMyQuestions->isVisible());
    QCOMPARE(storedMyQuestions(), QString("1102 1103 1105 1106")); // the wrong and the aided
    QVERIFY(tapButton(results->btnRemoveFromMyQuestions));
    QVERIFY(closeAlert(TestConsoleResultsView::REMOVED_MESSAGE));
    QVERIFY(!results->grpRemoveFromMyQuestions->isVisible());
    QCOMPARE(storedMyQuestions(), QString("1102 1103 1105")); // the right one out
    // Made again after the review: the offers taken stay taken.
    QVERIFY(tapButton(results->btnShowIncorrectlyAnsweredQuestions));
    auto *review = waitForScreen<TestConsoleAnswersView>();
    QVERIFY(review);
    QVERIFY(tapButton(review->btnQuit));
    results = waitForScreen<TestConsoleResultsView>();
    QVERIFY(results);
    QVERIFY(!results->grpAddToMyQuestions->isVisible());
    QVERIFY(!results->grpRemoveFromMyQuestions->isVisible());
    QVERIFY(!results->grpSyncMyQuestions->isVisible());
    QVERIFY(tapButton(results->btnBackToModules));

    auto *topics = waitForScreen<TopicSelectorView>();
    QVERIFY(topics);
    QCOMPARE(topicRowCount(topics, "My Questions"), QString("3 questions"));
    // My Questions is the fourth row, after the two topics and Struggling Questions. Tapping it
    // starts the test directly, with no module or test type to choose.
    QVERIFY(tapRow(topics->lstTopics, 3));
    auto *console = waitForScreen<TestConsoleView>();
    QVERIFY(console);
    QVERIFY(closeAlert(TestConsoleView::NOTICE_ASSISTANCE_FEATURES));
    for (int i = 0; i < 3; ++i) {
        console = waitForScreen<TestConsoleView>();
        QVERIFY(console);
        QTRY_COMPARE_WITH_TIMEOUT(actionBarTitle(), QString("Question %1 of 3").arg(i + 1), WAIT_MS);
        QCOMPARE(console->btnToggleMyQuestions->text(), QString("Remove from My Questions"));
        const int id = questionOnScreen().id();
        // Gives one result of each kind: 1102 correct, 1103 wrong and 1105 unanswered, hence the
        // counts 1, 1, 1 and a score of 1 / 3, shown as 33%.
        QVERIFY(answerOnScreen(console, id == 1102 ? Answering::Correctly
                                        : id == 1103 ? Answering::Wrongly
                                                     : Answering::Nothing));
        QVERIFY(tapButton(console->btnNext));
    }
    auto *summary = waitForScreen<TestConsoleSummaryView>();
    QVERIFY(summary);
    QVERIFY(tapButton(summary->btnEndTest));
    results = waitForScreen<TestConsoleResultsView>();
    QVERIFY(results);
    QCOMPARE(actionBarTitle(), QString("My Questions Test Results"));
    checkResults(results, 1, 1, 1, QStringLiteral("33%"));
    QVERIFY(results->grpAddToMyQuestions->isVisible());
    QVERIFY(results->grpRemoveFromMyQuestions->isVisible());
    QVERIFY(tapButton(results->btnSyncMyQuestions));
    QVERIFY(closeAlert(TestConsoleResultsView::SYNCED_MESSAGE));
    QVERIFY(!results->grpAddToMyQuestions->isVisible());
    QVERIFY(!results->grpRemoveFromMyQuestions->isVisible());
    QVERIFY(!results->grpSyncMyQuestions->isVisible());
    // 1102 was answered correctly and leaves the list. 1103 was wrong and stays, and so does 1105,
    // since an unanswered question gives no reason to remove it.
    QCOMPARE(storedMyQuestions(), QString("1103 1105"));
    QVERIFY(tapButton(results->btnBackToModules));
    topics = waitForScreen<TopicSelectorView>();
    QVERIFY(topics);
    QCOMPARE(topicRowCount(topics, "My Questions"), QString("2 questions"));

    // A module's My Questions Test never offers to add.
    QVERIFY(tapRow(topics->lstTopics, 0));
    auto *modules = waitForScreen<ModuleSelectorView>();
    QVERIFY(modules);
    QVERIFY(tapRow(modules->lstModules, 1));
    auto *testTypes = waitForScreen<ModuleTestTypeSelectorView>();
    QVERIFY(testTypes);
    QCOMPARE(testTypes->items.at(4)->text(), QString("My Questions Test"));
    // Both remaining questions, 1103 and 1105, belong to Air brakes, the module chosen here.
    QCOMPARE(testTypes->items.at(4)->numberOfQuestions(), 2);
    QVERIFY(tapRow(testTypes->lstTestTypes, 4));
    console = waitForScreen<TestConsoleView>();
    QVERIFY(console);
    QVERIFY(closeAlert(TestConsoleView::NOTICE_ASSISTANCE_FEATURES));
    QVERIFY(answerOnScreen(console, Answering::Wrongly));
    // Goes to the summary from the first question, leaving the second one unanswered; one wrong
    // answer is enough for this check.
    QVERIFY(tapButton(console->btnReview));
    summary = waitForScreen<TestConsoleSummaryView>();
    QVERIFY(summary);
    QVERIFY(tapButton(summary->btnEndTest));
    results = waitForScreen<TestConsoleResultsView>();
    QVERIFY(results);
    QCOMPARE(actionBarTitle(), QString("My Questions Test Results"));
    QVERIFY(results->grpShowIncorrectlyAnsweredQuestions->isVisible());
    // The wrong answer would normally bring the offer to add, but the questions of this test are
    // in the list already.
    QVERIFY(!results->grpAddToMyQuestions->isVisible());
}

// From the Mock Tests tab through ten questions, the case study's two last, to the results.
void TestJourneys::takeMockTest(int correct, bool screenshots)
{
    QVERIFY(tapTab(Tab::MockTests));
    auto *mockTests = waitForScreen<SAMockTestsHomeView>();
    QVERIFY(mockTests);
    QCOMPARE(actionBarTitle(), QString("Mock Tests"));
    QVERIFY(tapButton(mockTests->btnTest));
    auto *console = waitForScreen<TestConsoleView>();
    QVERIFY(console);
    QVERIFY(!openAlert()); // no notice about the aids in a mock test
    QVERIFY(!console->grpAssistanceFeatures->isVisible());
    QVERIFY(!console->btnHelp->isVisible());
    // The full time of the default duration, 57 minutes: the clock is read before its first tick
    // at the normal interval.
    QCOMPARE(console->btnTimeRemaining->text(), QString("00:57:00"));
    for (int i = 0; i < 10; ++i) {
        console = waitForScreen<TestConsoleView>();
        QVERIFY(console);
        QTRY_COMPARE_WITH_TIMEOUT(actionBarTitle(), QString("Question %1 of 10").arg(i + 1), WAIT_MS);
        const Question &q = questionOnScreen();
        const bool caseStudy = StudyBank::CASE_STUDY_QUESTIONS.contains(q.id());
        // The two case study questions take positions 8 and 9, counted from 0. The title must also
        // be hidden on the first eight.
        QCOMPARE(caseStudy, i >= 8);
        QCOMPARE(console->questionDisplay->lblCaseStudyTitle->isVisible(), caseStudy);
        if (caseStudy) {
            QCOMPARE(console->questionDisplay->lblCaseStudyTitle->text(), QString("Case Study 1"));
            QVERIFY(console->questionDisplay->lblCaseStudyText->text().startsWith("You drive a loaded 32-tonne tipper"));
            if (screenshots && i == 8)
                shoot(QStringLiteral("mock-case-study"));
        }
        // The first `correct` questions are answered rightly and the rest wrongly. No question is
        // left open, so the results show 0 not fully answered.
        QVERIFY(answerOnScreen(console, i < correct ? Answering::Correctly : Answering::Wrongly));
        QVERIFY(tapButton(console->btnNext));
    }
    auto *summary = waitForScreen<TestConsoleSummaryView>();
    QVERIFY(summary);
    QVERIFY(summary->btnTimeRemaining->isVisible());
    QVERIFY(!summary->btnHelp->isVisible());
    QCOMPARE(summary->lblNumberOfCompleteInTest->text(), QString("10"));
    QVERIFY(tapButton(summary->btnEndTest));
    auto *results = waitForScreen<TestConsoleResultsView>();
    QVERIFY(results);
    QCOMPARE(actionBarTitle(), QString("Mock Test Results"));
    // With ten questions each correct answer is worth ten percent, so 7 gives "70%". The second
    // percent sign is not followed by a digit, so arg() leaves it alone.
    checkResults(results, correct, 10 - correct, 0, QStringLiteral("%1%").arg(correct * 10));
    if (screenshots)
        shoot(QStringLiteral("mock-results"));
}

// A mock test with its case study passed at the pass mark, then one failed just below it;
// both are stored and show on the Mock Tests tab.
void TestJourneys::mockTestPassedAndFailed()
{
    newDevice();
    QVERIFY(signIn());
    // The order matters: both rounds run on one device, and the checks of the second expect the
    // stored row and the passed count of the first.
    for (const bool pass : {true, false}) {
        // 7 is the pass mark and 6 the highest failing result, so the two rounds meet the limit
        // from both sides. Only the first saves the pictures inside the test.
        takeMockTest(pass ? 7 : 6, pass);
        if (QTest::currentTestFailed())
            return;
        auto *results = qobject_cast<TestConsoleResultsView *>(activeView());
        QVERIFY(results->lblScoreFeedback->isVisible());
        QCOMPARE(results->lblScoreFeedback->text(),
                 pass ? QString("Congratulations, you have passed this mock test!\n\nYou only needed to correctly answer 7 "
                                "out of the 10 questions in this test to pass it.")
                      : QString("Unfortunately you have not passed this mock test.\n\nYou needed to correctly answer 7 "
                                "out of the 10 questions in this test to pass it."));
        // The fields are total, correct, incorrect, not answered and passed, so "10:7:3:0:1" is a
        // pass with seven right. The second round must add its row behind the first and leave that
        // one unchanged.
        QCOMPARE(storedText("SELECT group_concat(s, ' ') AS n FROM (SELECT numberOfQuestionsInMockTest || ':' ||"
                            " numberOfQuestionsCorrectlyAnswered || ':' || numberOfQuestionsIncorrectlyAnswered || ':' ||"
                            " numberOfQuestionsNotAnswered || ':' || isPassed AS s FROM userMockTests WHERE userId = @u"
                            " ORDER BY id)"),
                 pass ? QString("10:7:3:0:1") : QString("10:7:3:0:1 10:6:4:0:0"));
        QVERIFY(storedCount("SELECT dateLastSeen AS n FROM userCaseStudies WHERE userId = @u AND caseStudyId = 301") > 0);
        QVERIFY(tapButton(results->btnBackToModules));
        auto *mockTests = waitForScreen<SAMockTestsHomeView>();
        QVERIFY(mockTests);
        // Stays at 1 in both rounds, since the failed test raises only the other count.
        QCOMPARE(mockTests->lblMockTestsPassed->text(), QString("1"));
        QCOMPARE(mockTests->lblMockTestsPassedText->text(), QString("mock test passed"));
        QCOMPARE(mockTests->lblMockTestsNotPassed->text(), pass ? QString("0") : QString("1"));
        QCOMPARE(mockTests->lblMockTestsNotPassedText->text(),
                 pass ? QString("mock tests not passed") : QString("mock test not passed"));
        QVERIFY(mockTests->lstMockTests->isVisible());
        QCOMPARE(mockTests->lstMockTests->count(), pass ? 1 : 2);
        if (!pass)
            shoot(QStringLiteral("mock-tests-after"));
    }
}

// A mock test paused by a tap and by the application going to the background, then its time
// running out on the console.
void TestJourneys::mockTestPausedAndTimeUp()
{
    // Five seconds on the clock, so that the test can be followed to its end.
    newDevice(5);
    QVERIFY(signIn());
    // Set before the mock test opens. A second of the test then takes a quarter of a real one, so
    // the five seconds last about 1.25 seconds of running time.
    MockTestCountdown::setTickInterval(250);
    QVERIFY(tapTab(Tab::MockTests));
    auto *mockTests = waitForScreen<SAMockTestsHomeView>();
    QVERIFY(mockTests);
    QVERIFY(tapButton(mockTests->btnTest));
    auto *console = waitForScreen<TestConsoleView>();
    QVERIFY(console);
    auto timeLeft = [this] { return app->currentTestParameters()->timeAllowedInSeconds; };
    // A tap on the time pauses it: it stands still until the learner resumes.
    QVERIFY(tapButton(console->btnTimeRemaining));
    QVERIFY(openAlert());
    int left = timeLeft();
    // Allows one tick between the opening of the console and the tap that pauses it; the exact
    // value is read and used from here on.
    QVERIFY(left >= 4);
    // A single digit behind the fixed zero is enough, as the time left is at most 5.
    QCOMPARE(console->btnTimeRemaining->text(), QString("00:00:0%1").arg(left));
    QTest::qWait(600); // two ticks' worth: none comes while paused
    QCOMPARE(timeLeft(), left);
    QVERIFY(closeAlert(MockTestCountdown::PAUSED_MESSAGE, MockTestCountdown::RESUME_BUTTON_TEXT));
    // Proves that the clock runs on from where it stood: the next value seen has to be one less,
    // with nothing deducted for the pause.
    QTRY_COMPARE_WITH_TIMEOUT(timeLeft(), left - 1, WAIT_MS);
    // To the background and back: paused again, the message stays until the learner resumes.
    for (Qt::ApplicationState state : {Qt::ApplicationInactive, Qt::ApplicationHidden, Qt::ApplicationActive})
        emit qGuiApp->applicationStateChanged(state);
    // Becoming active again must not resume the clock by itself, so the alert has to be open after
    // the last of the three states.
    QVERIFY(openAlert());
    QCOMPARE(openAlert()->message(), MockTestCountdown::PAUSED_MESSAGE);
    left = timeLeft();
    QVERIFY(left >= 3);
    QTest::qWait(600);
    QCOMPARE(timeLeft(), left);
    QVERIFY(closeAlert(MockTestCountdown::PAUSED_MESSAGE, MockTestCountdown::RESUME_BUTTON_TEXT));

    // A chosen answer on screen counts when the time runs out.
    QVERIFY(answerOnScreen(console, Answering::Correctly));
    // Nothing is tapped here; the remaining ticks run down and the application opens the alert.
    QVERIFY(QTest::qWaitFor([&] { return openAlert() != nullptr; }, WAIT_MS));
    QCOMPARE(console->btnTimeRemaining->text(), QString("00:00:00"));
    // Closing the alert leads straight to the results, without passing through the summary.
    QVERIFY(closeAlert(TestConsoleView::TIME_UP_MESSAGE, MockTestCountdown::TIME_UP_BUTTON_TEXT));
    auto *results = waitForScreen<TestConsoleResultsView>();
    QVERIFY(results);
    QCOMPARE(actionBarTitle(), QString("Mock Test Results"));
    // The one answer chosen but not confirmed with Next is counted: 1 correct, 9 not answered, and
    // 1 of 10 gives 10%. The stored row repeats this as "1:9:0", the last field being not passed.
    checkResults(results, 1, 0, 9, QStringLiteral("10%"));
    QCOMPARE(storedText("SELECT numberOfQuestionsCorrectlyAnswered || ':' || numberOfQuestionsNotAnswered || ':' ||"
                        " isPassed AS n FROM userMockTests WHERE userId = @u"),
             QString("1:9:0"));
}

// The quick test's settings, changed on their screen, are still in force after a restart.
void TestJourneys::quickTestSettingsAcrossARestart()
{
    newDevice();
    QVERIFY(signIn());
    auto *progress = waitForScreen<SAHomeView>();
    QVERIFY(progress);
    QVERIFY(tapButton(progress->btnQuickTestSettings));
    auto *settings = waitForScreen<SAQuickTestSettingsView>();
    QVERIFY(settings);
    QCOMPARE(actionBarTitle(), QString("Quick Test Settings"));
    QCOMPARE(settings->txtQuickTestNumberOfQuestions->text(), QString("10"));
    // One tap on this button adds ten questions.
    QVERIFY(tapButton(settings->btnQuickTestMoreQuestions1));
    QCOMPARE(settings->txtQuickTestNumberOfQuestions->text(), QString("20"));
    QVERIFY(!settings->chkQuickTestIncludeMyQuestions->isChecked());
    QVERIFY(tapButton(settings->chkQuickTestIncludeMyQuestions));
    QVERIFY(settings->chkQuickTestIncludeMyQuestions->isChecked());
    shoot(QStringLiteral("quick-test-settings"));

    // The database and the settings file are kept, but the new application object starts signed
    // out, hence the second sign-in.
    startApp(); // a restart on the same device
    QVERIFY(signIn());
    progress = waitForScreen<SAHomeView>();
    QVERIFY(progress);
    QVERIFY(tapButton(progress->btnQuickTestSettings));
    settings = waitForScreen<SAQuickTestSettingsView>();
    QVERIFY(settings);
    QCOMPARE(settings->txtQuickTestNumberOfQuestions->text(), QString("20"));
    QVERIFY(settings->chkQuickTestIncludeMyQuestions->isChecked());
    QVERIFY(tapButton(settings->btnBack));
    progress = waitForScreen<SAHomeView>();
    QVERIFY(progress);

    // Starting the test shows that the restored number is really used and not only displayed: the
    // title counts to 20.
    QVERIFY(tapButton(progress->btnQuickTest));
    auto *console = waitForScreen<TestConsoleView>();
    QVERIFY(console);
    QVERIFY(closeAlert(TestConsoleView::NOTICE_ASSISTANCE_FEATURES));
    QCOMPARE(actionBarTitle(), QString("Question 1 of 20"));
    QCOMPARE(app->currentTestParameters()->mode, TestMode::QUICK_TEST);
    QVERIFY(answerOnScreen(console, Answering::Correctly));
    QVERIFY(tapButton(console->btnReview));
    auto *summary = waitForScreen<TestConsoleSummaryView>();
    QVERIFY(summary);
    QCOMPARE(summary->lblNumberOfQuestionsInTest->text(), QString("20"));
    QCOMPARE(summary->lblNumberOfCompleteInTest->text(), QString("1"));
    QVERIFY(tapButton(summary->btnEndTest));
    auto *results = waitForScreen<TestConsoleResultsView>();
    QVERIFY(results);
    QCOMPARE(actionBarTitle(), QString("Quick Test Results"));
    // One correct answer of 20 gives 5%, and the other 19 count as not fully answered.
    checkResults(results, 1, 0, 19, QStringLiteral("5%"));
    QVERIFY(tapButton(results->btnBackToModules));
    progress = waitForScreen<SAHomeView>();
    QVERIFY(progress);
    QCOMPARE(progress->lblQuestionsCorrect->text(), QString("1"));
    QCOMPARE(progress->lblQuestionsCorrectText->text(), QString("correctly answered question"));
    // Only the answered question is taken off the 28. The 19 that were part of the test but were
    // not answered still count as not yet seen.
    QCOMPARE(progress->lblQuestionsNotYetSeen->text(), QString("27"));
}

// Synchronising from the results screen and from the Progress tab; a second device signing in
// pulls the same progress.
void TestJourneys::synchroniseThenASecondDevice()
{
    newDevice();
    QVERIFY(signIn());
    QCOMPARE(service->requestCount("PullMcqData.ashx"), 1); // the sign-in's own
    practiseAirBrakes();
    if (QTest::currentTestFailed())
        return;
    auto *results = qobject_cast<TestConsoleResultsView *>(activeView());
    QVERIFY(tapButton(results->btnSyncWithServer));
    // The button has started the synchronisation; the end of the busy popup marks its completion,
    // and only then are the alert and the counts meaningful.
    QVERIFY(QTest::qWaitFor([&] { return !busyOpen(); }, WAIT_MS));
    // An alert here would carry the reason for a failure, so its text becomes the message of the
    // check. The conditional keeps that argument valid when no alert is open.
    QVERIFY2(!openAlert(), openAlert() ? qPrintable(openAlert()->message()) : "");
    QVERIFY(!results->grpSyncWithServer->isVisible());
    QCOMPARE(service->storedHistoryCount(), 6);
    // The local rows must be marked as uploaded too, or the next synchronisation would send the
    // same six again.
    QCOMPARE(storedCount("SELECT COUNT(*) AS n FROM userQuestionsHistory WHERE userId = @u AND hasBeenUploaded = 1"), 6);
    QVERIFY(tapButton(results->btnBackToModules));

    takeMockTest(8);
    if (QTest::currentTestFailed())
        return;
    results = qobject_cast<TestConsoleResultsView *>(activeView());
    QVERIFY(tapButton(results->btnBackToModules));
    QVERIFY(tapTab(Tab::Progress));
    auto *progress = waitForScreen<SAHomeView>();
    QVERIFY(progress);
    // Taken after the earlier synchronisations, so the check below measures only the push made by
    // the Progress tab.
    const int pushes = service->requestCount("PushMcqData.ashx");
    QVERIFY(tapButton(progress->btnSyncWithServer));
    // The third pull, after those of the sign-in and the results screen. Waiting for the count as
    // well as the popup avoids passing before the synchronisation has begun.
    QVERIFY(QTest::qWaitFor([&] { return service->requestCount("PullMcqData.ashx") == 3 && !busyOpen(); }, WAIT_MS));
    QVERIFY2(!openAlert(), openAlert() ? qPrintable(openAlert()->message()) : "");
    QCOMPARE(service->requestCount("PushMcqData.ashx"), pushes + 1);
    // The 6 rows of the practice test and 10 from the mock test. The 6 sent earlier must not be
    // counted twice.
    QCOMPARE(service->storedHistoryCount(), 16);
    QCOMPARE(service->storedMockTestCount(), 1);
    QVERIFY(progress->lblDateLastSynced->text().startsWith("Last sync: "));
    QVERIFY(progress->lblDateLastSynced->text() != QString("Last sync: N/A"));
    // Remembers what the first device holds, since newDevice() removes its storage and nothing
    // could be compared afterwards.
    const QString states = storedStates();
    const QString myQuestions = storedMyQuestions();
    const QStringList counts{progress->lblQuestionsCorrect->text(), progress->lblQuestionsIncorrect->text(),
                             progress->lblQuestionsNotYetSeen->text()};
    QCOMPARE(myQuestions, QString("1106"));

    // Starts from an unused study bank and new settings, while the service keeps running with the
    // uploaded data. Whatever progress shows up here can only have come from the sign-in's pull.
    newDevice(); // the learner's other device
    QVERIFY(signIn());
    // None of the 16 rows was made on this device, so all of them have to be marked as not created
    // locally.
    QCOMPARE(storedCount("SELECT COUNT(*) AS n FROM userQuestionsHistory WHERE userId = @u AND wasCreatedLocally = 0"), 16);
    QCOMPARE(storedStates(), states);
    QCOMPARE(storedMyQuestions(), myQuestions);
    progress = waitForScreen<SAHomeView>();
    QVERIFY(progress);
    QCOMPARE((QStringList{progress->lblQuestionsCorrect->text(), progress->lblQuestionsIncorrect->text(),
                          progress->lblQuestionsNotYetSeen->text()}),
             counts);
    QVERIFY(progress->lblDateLastSynced->text() != QString("Last sync: N/A"));
    QVERIFY(tapTab(Tab::MockTests));
    auto *mockTests = waitForScreen<SAMockTestsHomeView>();
    QVERIFY(mockTests);
    QCOMPARE(mockTests->lblMockTestsPassed->text(), QString("1"));
    QCOMPARE(mockTests->lstMockTests->count(), 1);
    auto *row = qobject_cast<SAMockTestsHomeRow *>(mockTests->lstMockTests->itemWidget(mockTests->lstMockTests->item(0)));
    QVERIFY(row);
    QVERIFY(!row->lblDateTaken->text().isEmpty());
}

// Logout, then signing in again without the service: from the stored credential, with no
// synchronisation; a wrong password is refused.
void TestJourneys::logoutAndOfflineSignIn()
{
    newDevice();
    QVERIFY(signIn());
    auto *progress = waitForScreen<SAHomeView>();
    QVERIFY(progress);
    QVERIFY(progress->lblDateLastSynced->text() != QString("Last sync: N/A")); // the sign-in's own
    QCOMPARE(service->requestCount("PushMcqData.ashx"), 1);
    QVERIFY(tapButton(progress->btnLogout));
    // The first tab changes back from "Progress" to "Home" when the signed-out tabs are in place;
    // signIn() relies on the same labels.
    QTRY_COMPARE_WITH_TIMEOUT(app->navigator()->navigatorAt(0)->label(), QString("Home"), WAIT_MS);
    QVERIFY(!app->currentUser());
    QCOMPARE(app->navigator()->tabBar()->label(1), QString("Login"));

    // The running application still has the address of the stopped service, so it is changed too,
    // and the sign-ins below cannot reach a service.
    service.reset(); // no network from here on
    app->WEB_SERVICE_BASE_URL = QStringLiteral("https://127.0.0.1:1/Remoting/");
    // signIn() is also false after a time-out, so the alert checked next is what proves that the
    // password was refused. It has to be closed anyway before the next attempt can tap the screen.
    QVERIFY(!signIn(USERNAME, QStringLiteral("wrong")));
    QVERIFY(closeAlert(LoginView::COULD_NOT_LOGIN_MESSAGE));
    QVERIFY(!app->currentUser());
    // The same device has signed in online before, which is what left the credential that this
    // sign-in is checked against.
    QVERIFY(signIn());
    progress = waitForScreen<SAHomeView>();
    QVERIFY(progress);
    QVERIFY(!busyOpen());
    QCOMPARE(app->currentUser()->displayName(), QString("Sam Learner"));
    // The device id has to be available without the service as well.
    QVERIFY(app->currentUser()->deviceId() > 0);
}

// Supplies main() with the application object the widgets need. The include after it brings in the
// moc code, which has to be compiled here because the Q_OBJECT class is declared in a source file
// and not in a header.
QTEST_MAIN(TestJourneys)
#include "tst_journeys.moc"
