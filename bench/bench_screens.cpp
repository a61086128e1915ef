// What the learner waits for, with the whole screen, offscreen in a window of 320 x 568 layout
// units at the 160 and 320 DPI classes: Next in the question console until the next question is painted
// (one answer; two answers with a picture; a case study's question), the results screen's
// first opening for a 100-question mock test (scoring, the one save transaction, layout and
// paint), and the first start on a fresh home until the Home screen is painted. Prints the
// median and the spread (fastest to slowest) of each beside the time it must keep within.
// Before timing, each screen is checked to show what it should; the run fails when one does
// not. `--repetitions=N` chooses how often each is measured.
#include "CaseStudy.h"
#include "DAL.h"
#include "ObjectContext.h"
#include "PLVRMultipleChoiceQuestions.h"
#include "Question.h"
#include "RandomPermutation.h"
#include "SettingsStore.h"
#include "SignedInApp.h"
#include "StudyBank.h"
#include "TestMode.h"
#include "TestParameters.h"
#include "TestSupport.h"
#include "components/QuestionDisplay.h"
#include "platform/ModalPopup.h"
#include "platform/RuntimeDPI.h"
#include "platform/TabbedViewNavigator.h"
#include "platform/ViewNavigator.h"
#include "popups/Dialogs.h"
#include "popups/Popups.h"
#include "views/private_zone/common/TestConsoleResultsView.h"
#include "views/private_zone/common/TestConsoleView.h"
#include "views/public_zone/HomeView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The narrowest phone, 320 x 568 layout units, in pixels at the current density class.
QSize phoneWindow()
{
    return {RuntimeDPI::toPixels(320), RuntimeDPI::toPixels(568)};
}

constexpr int MOCK_TESTS_TAB = 2;
constexpr int WAIT_MS = 5000;

// Two answers and the bank's picture, so that Next meets all three kinds of question.
const QString TWO_ANSWERS_WITH_PICTURE = QStringLiteral("UPDATE questions SET image = '%1' WHERE id = 1104;")
                                             .arg(StudyBank::PICTURE);

// Eighteen more questions a module, so that both topics' shares make a mock test of 100.
QString hundredQuestionMockTest()
{
    return QStringLiteral(
               "WITH RECURSIVE n(i) AS (SELECT 8 UNION ALL SELECT i + 1 FROM n WHERE i < 25) "
               "INSERT INTO questions (id, moduleId, text, narrative) "
               "SELECT m.id * 100 + n.i, m.id, m.name || ', question ' || n.i || ': which answer is right?', "
               "'Why the first answer is right.' FROM modules m, n;"
               "INSERT INTO answers (id, questionId, text, isCorrect) "
               "SELECT q.id * 10 + k.k, q.id, 'Answer ' || k.k || ' of question ' || q.id, k.k = 1 "
               "FROM questions q, (SELECT 1 AS k UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4) k "
               "WHERE q.id % 100 >= 8;"
               "UPDATE topics SET mockTestQuestionCount = 50 WHERE testTypeId = 22;"
               "UPDATE testTypes SET mockTestQuestionCount = 100, mockTestCorrectQuestionsToPassCount = 86 WHERE id = 22;\n")
        + TestSupport::readText(QStringLiteral(PLVR_CONTENT_DIR "/bank/90-counts.sql"));
}

// Counts the paints of a widget or of anything inside it: a screen whose children cover it
// may never be painted itself.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *root)
        : m_root(root)
    {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_root && watched->isWidgetType()
            && (watched == m_root || m_root->isAncestorOf(static_cast<QWidget *>(watched))))
            ++count;
        return false;
    }

private:
    QPointer<QWidget> m_root;
};

int g_failures = 0;

void fail(const std::string &what)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    ++g_failures;
}

// Runs the event loop until the counter has seen a paint since `before`.
bool waitForPaint(const PaintWatch &counter, int before)
{
    QElapsedTimer waited;
    waited.start();
    while (counter.count == before && waited.elapsed() < WAIT_MS)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return counter.count > before;
}

// What a checked screen showed, to be looked at: build/screenshots/NAME-DPI.png.
void keepPicture(QWidget &window, std::string name)
{
    std::replace(name.begin(), name.end(), ' ', '-');
    const QString file = TestSupport::screenshotPath(QString::fromStdString(name) + QStringLiteral("-%1.png").arg(RuntimeDPI::runtimeDPI()));
    if (!window.grab().save(file))
        fail("cannot save " + file.toStdString());
}

// ---- one measurement ----

struct Row
{
    std::string name;
    double limitMs;
    std::vector<double> times; // ms
};

std::vector<Row> g_rows;

Row &row(const std::string &name, double limitMs)
{
    for (Row &r : g_rows)
        if (r.name == name)
            return r;
    g_rows.push_back({name, limitMs, {}});
    return g_rows.back();
}

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// ---- Next in the question console ----

ViewNavigator *tab(SignedInApp &signedIn)
{
    return signedIn.app().navigator()->selectedNavigator();
}

std::shared_ptr<Question> bankQuestion(SignedInApp &signedIn, int id)
{
    for (const auto &q : Question::getForModule(signedIn.ctx(), id / 100, signedIn.userId()))
        if (q->id() == id)
            return q;
    return nullptr;
}

struct NextCase
{
    const char *name;
    int questionId;
    bool inCaseStudy;
};

// A mock test of two questions, its console open on the first, never shown before: then Next.
double timeNext(SignedInApp &signedIn, const NextCase &next, bool check)
{
    signedIn.app().navigator()->setSelectedIndex(MOCK_TESTS_TAB);
    tab(signedIn)->popToFirstView();
    QCoreApplication::processEvents();
    auto target = bankQuestion(signedIn, next.questionId);
    if (next.inCaseStudy)
        target->setCaseStudy(CaseStudy::getOldestUnseenByUserID(signedIn.ctx(), signedIn.userId()));
    auto run = signedIn.startRun(TestMode::MOCK_TEST, {bankQuestion(signedIn, 1102), target});
    run->hasSeenThePreTestNoticeForAssistanceFeatures = true;
    tab(signedIn)->pushView([] { return new TestConsoleView; });
    auto *console = qobject_cast<TestConsoleView *>(tab(signedIn)->activeView());
    if (!console) {
        fail(std::string(next.name) + ": the console did not open");
        return 0;
    }
    PaintWatch painted(console->questionDisplay);
    if (!waitForPaint(painted, 0)) {
        fail(std::string(next.name) + ": the console was not painted");
        return 0;
    }
    QCoreApplication::processEvents();

    const int before = painted.count;
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(console->btnNext, Qt::LeftButton);
    const bool shown = waitForPaint(painted, before);
    const double ms = msSince(timer);

    if (check) {
        QuestionDisplay *display = console->questionDisplay;
        const bool right = shown && run->questionIndex == 1 && display->lblQuestionText->text() == target->text()
            && int(target->answers().size()) == 4
            && target->numberOfCorrectAnswersRequired == (next.questionId % 10 == 4 ? 2 : 1)
            && display->imgQuestion->isVisibleTo(display) == !target->image().isEmpty()
            && display->lblCaseStudyText->isVisibleTo(display) == next.inCaseStudy;
        if (!right)
            fail(std::string(next.name) + ": Next did not show the question as it should");
        keepPicture(signedIn.app(), std::string("bench-next-") + next.name);
    }
    return ms;
}

// ---- the results screen of a 100-question mock test ----

double timeResults(SignedInApp &signedIn, bool check)
{
    signedIn.app().navigator()->setSelectedIndex(MOCK_TESTS_TAB);
    tab(signedIn)->popToFirstView();
    QCoreApplication::processEvents();
    ObjectContext &ctx = signedIn.ctx();
    const QuestionList questions = Question::getForMockTestWithTopicWeights(ctx, StudyBank::TEST_TYPE_ID, signedIn.userId());
    signedIn.startRun(TestMode::MOCK_TEST, questions);
    int correct = 0;
    for (int k = 0; k < questions.size(); ++k) {
        const bool right = k % 10 != 3;
        StudyBank::answer(ctx, *questions.at(k), right ? StudyBank::Answering::Correctly : StudyBank::Answering::Wrongly);
        correct += right ? 1 : 0;
    }
    const QString count = QStringLiteral("SELECT COUNT(*) AS n FROM userMockTests WHERE userId = @u");
    const QVariantMap byUser{{QStringLiteral("@u"), signedIn.userId()}};
    const int stored = ctx.dal->executeUnnamed(count, byUser).data.value(0).value(QStringLiteral("n")).toInt();

    QElapsedTimer timer;
    timer.start();
    tab(signedIn)->pushView([] { return new TestConsoleResultsView; });
    auto *results = qobject_cast<TestConsoleResultsView *>(tab(signedIn)->activeView());
    PaintWatch painted(results);
    const bool shown = results && waitForPaint(painted, 0);
    const double ms = msSince(timer);

    if (check) {
        const int after = ctx.dal->executeUnnamed(count, byUser).data.value(0).value(QStringLiteral("n")).toInt();
        const bool right = shown && questions.size() == 100 && after == stored + 1
            && results->lblYourScore->text() == QString::number(correct) + QStringLiteral("%");
        if (!right)
            fail("results: the screen or the stored mock test is not what the run gives");
        keepPicture(signedIn.app(), "bench-results-100");
    }
    return ms;
}

// ---- the first start ----

double timeFirstStart(bool check, double *updatedMs)
{
    TestStorage storage; // a fresh home: no working database, no settings
    SettingsStore::setFile(storage.path() + QStringLiteral("/settings.ini"));
    QElapsedTimer timer;
    timer.start();
    double ms = 0;
    {
        PLVRMultipleChoiceQuestions app;
        app.resize(phoneWindow());
        app.show();
        app.start();
        auto *home = qobject_cast<HomeView *>(app.navigator()->activeView());
        PaintWatch painted(home);
        const bool shown = home && waitForPaint(painted, 0);
        ms = msSince(timer);
        // The shipped bank is older than the application: the content update runs under the busy dialog.
        QElapsedTimer waited;
        waited.start();
        auto busy = [&app] { return app.dialogs().busyIndicatorPopup() && app.dialogs().busyIndicatorPopup()->isOpen(); };
        while (busy() && waited.elapsed() < WAIT_MS)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        *updatedMs = msSince(timer);
        if (check) {
            const bool right = shown && !busy() && !(app.dialogs().alertPopup() && app.dialogs().alertPopup()->isOpen())
                && app.ctx().dal->getVersionNumber() == PLVRMultipleChoiceQuestions::DATABASE_VERSION;
            if (!right)
                fail("first start: the Home screen or the content update did not come as it should");
            keepPicture(app, "bench-first-start");
        }
    }
    SettingsStore::setFile(QString());
    return ms;
}

// ---- the table ----

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void printTable()
{
    std::printf("\n%-44s %10s %21s %10s  %s\n", "screen (dpi)", "median ms", "spread ms (min-max)", "limit ms", "");
    for (const Row &r : g_rows) {
        const auto [lo, hi] = std::minmax_element(r.times.begin(), r.times.end());
        const double m = median(r.times);
        char spread[32];
        std::snprintf(spread, sizeof spread, "%.2f-%.2f", r.times.empty() ? 0 : *lo, r.times.empty() ? 0 : *hi);
        if (r.limitMs > 0)
            std::printf("%-44s %10.2f %21s %10.0f  %s\n", r.name.c_str(), m, spread, r.limitMs,
                        m <= r.limitMs ? "within" : "OVER");
        else
            std::printf("%-44s %10.2f %21s %10s\n", r.name.c_str(), m, spread, "-");
    }
}

int repetitionsFrom(int argc, char **argv, int fallback)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--repetitions=", 14) == 0)
            return std::max(1, std::atoi(argv[i] + 14));
    return fallback;
}

} // namespace

int main(int argc, char **argv)
{
    // Offscreen unless told otherwise, as the figures are meant.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int repetitions = repetitionsFrom(argc, argv, 11);
    const std::vector<NextCase> nexts{{"one answer", 1103, false},
                                      {"two answers with a picture", 1104, false},
                                      {"case study", 2206, true}};
    for (const int dpi : {160, 320}) {
        const std::string at = " (" + std::to_string(dpi) + ")";
        try {
            SignedInApp::Options options;
            options.runtimeDPI = dpi;
            options.extraSql = TWO_ANSWERS_WITH_PICTURE + hundredQuestionMockTest();
            SignedInApp signedIn(options);
            signedIn.app().resize(phoneWindow());
            if (!QTest::qWaitForWindowExposed(&signedIn.app()))
                fail("the window was not shown" + at);
            RandomPermutation::seed(36);
            for (const NextCase &next : nexts) {
                Row &r = row(std::string("Next, ") + next.name + at, 16);
                timeNext(signedIn, next, true); // checked, and the first of its kind warms up
                for (int i = 0; i < repetitions; ++i)
                    r.times.push_back(timeNext(signedIn, next, false));
            }
            Row &results = row("results, 100-question mock test" + at, 50);
            results.times.push_back(timeResults(signedIn, true));
            for (int i = 1; i < repetitions; ++i)
                results.times.push_back(timeResults(signedIn, false));
        } catch (const std::exception &e) {
            fail(std::string("the signed-in application could not be made: ") + e.what());
        }
        RuntimeDPI::setRuntimeDPI(dpi);
        Row &start = row("first start to the painted Home screen" + at, 300);
        Row &updated = row("  ... and its content update done" + at, 0);
        for (int i = 0; i < std::max(3, repetitions / 2); ++i) {
            double done = 0;
            start.times.push_back(timeFirstStart(i == 0, &done));
            updated.times.push_back(done);
        }
    }
    printTable();
    return g_failures == 0 ? 0 : 1;
}
