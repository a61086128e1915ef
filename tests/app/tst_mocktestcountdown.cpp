#include "TestParameters.h"
#include "platform/ModalPopup.h"
#include "popups/Dialogs.h"
#include "views/private_zone/common/MockTestCountdown.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// A window with one screen for the dialogs to stand over.
class ScreenHost : public PopupHost
{
public:
    ScreenHost()
    {
        window.resize(320, 568);
        auto *column = new QVBoxLayout(&window);
        view = new QLabel("A screen");
        column->addWidget(view);
        window.show();
    }
    QWidget *popupWindow() const override { return const_cast<QWidget *>(&window); }
    QWidget *activeView() const override { return view; }
    int actionBarHeightFor(QWidget *, bool) const override { return 0; }
    void setApplicationFilters(const QList<ColorMatrix> &) override {}
    qreal layoutScale() const override { return 1.0; }

    QWidget window;
    QLabel *view;
};

const QString TIME_UP = QStringLiteral("Time is up.");

// A countdown on a button of its own, over a run with the given time.
struct Rig
{
    explicit Rig(qint32 seconds)
        : tp(std::make_shared<TestParameters>())
        , dialogs(host)
    {
        tp->timeAllowedInSeconds = seconds;
        countdown = std::make_unique<MockTestCountdown>(&btnTimeRemaining, tp, dialogs, TIME_UP, [this] { ++actions; });
    }
    AlertPopup *openAlert() const
    {
        AlertPopup *alert = dialogs.alertPopup();
        return alert && alert->isOpen() ? alert : nullptr;
    }

    ScreenHost host;
    std::shared_ptr<TestParameters> tp;
    Dialogs dialogs;
    QPushButton btnTimeRemaining;
    std::unique_ptr<MockTestCountdown> countdown;
    int actions = 0;
};

using State = MockTestCountdown::State;
} // namespace

class TestMockTestCountdown : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ModalPopup::setFadeDuration(0); }
    void init() { MockTestCountdown::setTickInterval(20); }
    void label_data();
    void label();
    void startsAndTicksOncePerInterval();
    void runsOutOnceAndActsWhenTheMessageCloses();
    void pauseHoldsTheTimeUntilResumed();
    void requestsOutsideRunningChangeNothing();
    void stopCancelsTheTick();
    void startsWithNoTimeLeft_data();
    void startsWithNoTimeLeft();
};

void TestMockTestCountdown::label_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("mock test") << 3420 << "00:57:00";
    QTest::newRow("one of each") << 3661 << "01:01:01";
    QTest::newRow("two digits each") << 3909 << "01:05:09";
    QTest::newRow("zero") << 0 << "00:00:00";
    QTest::newRow("below zero") << -5 << "00:00:00";
    QTest::newRow("many hours") << 359999 << "99:59:59";
}

void TestMockTestCountdown::label()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(MockTestCountdown::formatTime(seconds), text);
}

void TestMockTestCountdown::startsAndTicksOncePerInterval()
{
    MockTestCountdown::setTickInterval(200);
    Rig rig(3420);
    QCOMPARE(rig.countdown->state(), State::NotStarted);
    rig.countdown->startTimer();
    QCOMPARE(rig.btnTimeRemaining.text(), QString("00:57:00"));
    QCOMPARE(rig.countdown->state(), State::Running);
    QVERIFY(rig.countdown->isTickArmed());
    QTRY_COMPARE_WITH_TIMEOUT(rig.tp->timeAllowedInSeconds, 3419, 1000);
    QCOMPARE(rig.btnTimeRemaining.text(), QString("00:56:59"));
    QVERIFY(rig.countdown->isTickArmed());
    // A second start is not a second countdown.
    rig.countdown->startTimer();
    QTest::qWait(100);
    QCOMPARE(rig.tp->timeAllowedInSeconds, 3419);
}

void TestMockTestCountdown::runsOutOnceAndActsWhenTheMessageCloses()
{
    Rig rig(3);
    rig.countdown->startTimer();
    QTRY_COMPARE(rig.countdown->state(), State::Ended);
    QCOMPARE(rig.tp->timeAllowedInSeconds, 0);
    QCOMPARE(rig.btnTimeRemaining.text(), QString("00:00:00"));
    QVERIFY(!rig.countdown->isTickArmed());
    AlertPopup *alert = rig.openAlert();
    QVERIFY(alert);
    QCOMPARE(alert->lblMessage->text(), TIME_UP);
    QCOMPARE(alert->btnOk->text(), QString("Show my scores"));
    QTest::qWait(100);
    QCOMPARE(rig.tp->timeAllowedInSeconds, 0); // no tick after the last
    QCOMPARE(rig.actions, 0);

    // Ended: neither a pause nor a resume does anything, the message stays.
    rig.countdown->pauseMockTest();
    rig.countdown->resumeTimer();
    QCOMPARE(rig.openAlert(), alert);
    QVERIFY(!rig.countdown->isTickArmed());

    QTest::mouseClick(alert->btnOk, Qt::LeftButton);
    QTRY_COMPARE(rig.actions, 1);
    QTest::qWait(50);
    QCOMPARE(rig.actions, 1);
}

void TestMockTestCountdown::pauseHoldsTheTimeUntilResumed()
{
    MockTestCountdown::setTickInterval(300);
    Rig rig(600);
    rig.countdown->startTimer();
    rig.countdown->pauseMockTest();
    QCOMPARE(rig.countdown->state(), State::Paused);
    QVERIFY(!rig.countdown->isTickArmed());
    AlertPopup *alert = rig.openAlert();
    QVERIFY(alert);
    QCOMPARE(alert->lblMessage->text(),
             QString("Your mock test has been paused.\n\nPress the button below to continue."));
    QCOMPARE(alert->btnOk->text(), QString("Resume the test"));

    // A second request while paused leaves the message in place.
    rig.countdown->pauseMockTest();
    QCOMPARE(rig.openAlert(), alert);
    QTest::qWait(450);
    QCOMPARE(rig.tp->timeAllowedInSeconds, 600);

    QTest::mouseClick(alert->btnOk, Qt::LeftButton);
    QTRY_COMPARE(rig.countdown->state(), State::Running);
    // One tick armed, a whole interval after the resume.
    QVERIFY(rig.countdown->isTickArmed());
    QTest::qWait(150);
    QCOMPARE(rig.tp->timeAllowedInSeconds, 600);
    QTRY_COMPARE_WITH_TIMEOUT(rig.tp->timeAllowedInSeconds, 599, 1000);
    QCOMPARE(rig.btnTimeRemaining.text(), QString("00:09:59"));
}

void TestMockTestCountdown::requestsOutsideRunningChangeNothing()
{
    Rig rig(60);
    rig.countdown->pauseMockTest(); // not started
    rig.countdown->resumeTimer();
    rig.countdown->stopTimer();
    QCOMPARE(rig.countdown->state(), State::NotStarted);
    QVERIFY(!rig.openAlert());
    QVERIFY(!rig.countdown->isTickArmed());
    QCOMPARE(rig.btnTimeRemaining.text(), QString());
}

void TestMockTestCountdown::stopCancelsTheTick()
{
    MockTestCountdown::setTickInterval(100);
    {
        Rig rig(60);
        rig.countdown->startTimer();
        rig.countdown->stopTimer();
        QCOMPARE(rig.countdown->state(), State::Stopped);
        QVERIFY(!rig.countdown->isTickArmed());
        rig.countdown->pauseMockTest();
        rig.countdown->resumeTimer();
        rig.countdown->startTimer();
        QVERIFY(!rig.openAlert());
        QTest::qWait(250);
        QCOMPARE(rig.tp->timeAllowedInSeconds, 60);
        QCOMPARE(rig.countdown->state(), State::Stopped);
    }
    {
        // Stopped while paused: the message closing later resumes nothing.
        Rig rig(60);
        rig.countdown->startTimer();
        rig.countdown->pauseMockTest();
        rig.countdown->stopTimer();
        QTest::mouseClick(rig.openAlert()->btnOk, Qt::LeftButton);
        QTest::qWait(250);
        QCOMPARE(rig.countdown->state(), State::Stopped);
        QCOMPARE(rig.tp->timeAllowedInSeconds, 60);
    }
}

void TestMockTestCountdown::startsWithNoTimeLeft_data()
{
    QTest::addColumn<int>("seconds");
    QTest::newRow("zero") << 0;
    QTest::newRow("below zero") << -30;
}

void TestMockTestCountdown::startsWithNoTimeLeft()
{
    QFETCH(int, seconds);
    Rig rig(seconds);
    rig.countdown->startTimer();
    QCOMPARE(rig.btnTimeRemaining.text(), QString("00:00:00"));
    QCOMPARE(rig.countdown->state(), State::Ended);
    QVERIFY(!rig.countdown->isTickArmed());
    QVERIFY(rig.openAlert());
    QCOMPARE(rig.openAlert()->lblMessage->text(), TIME_UP);
    QTest::qWait(100);
    QCOMPARE(rig.tp->timeAllowedInSeconds, seconds);
    QTest::mouseClick(rig.openAlert()->btnOk, Qt::LeftButton);
    QTRY_COMPARE(rig.actions, 1);
}

QTEST_MAIN(TestMockTestCountdown)
#include "tst_mocktestcountdown.moc"
