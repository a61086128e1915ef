#include "MockTestCountdown.h"

#include "TestParameters.h"
#include "platform/Guard.h"
#include "popups/Dialogs.h"

#include <QAbstractButton>

namespace {
int g_tickInterval = MockTestCountdown::DEFAULT_TICK_INTERVAL_MS;
}

MockTestCountdown::MockTestCountdown(QAbstractButton *btnTimeRemaining, std::shared_ptr<TestParameters> tp,
                                     Dialogs &dialogs, QString timeUpMessage, std::function<void()> timeUpAction,
                                     QObject *parent)
    : QObject(parent)
    , btnTimeRemaining(btnTimeRemaining)
    , tp(std::move(tp))
    , dialogs(dialogs)
    , timeUpMessage(std::move(timeUpMessage))
    , timeUpAction(std::move(timeUpAction))
{
    m_tick.setSingleShot(true);
    connect(&m_tick, &QTimer::timeout, this, guarded("MockTestCountdown::tick", [this] { tick(); }));
}

void MockTestCountdown::setTickInterval(int ms)
{
    g_tickInterval = ms;
}

int MockTestCountdown::tickInterval()
{
    return g_tickInterval;
}

QString MockTestCountdown::formatTime(qint32 seconds)
{
    const qint32 t = qMax(0, seconds);
    const qint32 hours = t / 3600;
    const qint32 minutes = (t - hours * 3600) / 60;
    const qint32 rest = t - hours * 3600 - minutes * 60;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(rest, 2, 10, QLatin1Char('0'));
}

void MockTestCountdown::refreshTimerUI()
{
    if (btnTimeRemaining)
        btnTimeRemaining->setText(formatTime(tp->timeAllowedInSeconds));
}

void MockTestCountdown::startTimer()
{
    if (m_state != State::NotStarted)
        return;
    refreshTimerUI();
    // A test type without a duration: over at once, rather than counting below zero.
    if (tp->timeAllowedInSeconds <= 0) {
        timeUp();
        return;
    }
    m_state = State::Running;
    m_tick.start(g_tickInterval);
}

void MockTestCountdown::pauseTimer()
{
    if (m_state != State::Running)
        return;
    m_tick.stop();
    m_state = State::Paused;
}

void MockTestCountdown::resumeTimer()
{
    if (m_state != State::Paused)
        return;
    m_state = State::Running;
    m_tick.start(g_tickInterval);
}

void MockTestCountdown::stopTimer()
{
    if (m_state != State::Running && m_state != State::Paused)
        return;
    m_tick.stop();
    m_state = State::Stopped;
}

void MockTestCountdown::pauseMockTest()
{
    if (m_state != State::Running)
        return;
    pauseTimer();
    QPointer<MockTestCountdown> self(this);
    dialogs.alert(PAUSED_MESSAGE, RESUME_BUTTON_TEXT, [self] {
        if (self)
            self->resumeTimer();
    });
}

void MockTestCountdown::tick()
{
    if (m_state != State::Running)
        return;
    tp->timeAllowedInSeconds -= 1;
    refreshTimerUI();
    if (tp->timeAllowedInSeconds > 0)
        m_tick.start(g_tickInterval);
    else
        timeUp();
}

void MockTestCountdown::timeUp()
{
    m_tick.stop();
    m_state = State::Ended;
    QPointer<MockTestCountdown> self(this);
    dialogs.alert(timeUpMessage, TIME_UP_BUTTON_TEXT, [self] {
        if (self && self->timeUpAction)
            self->timeUpAction();
    });
}
