#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class Dialogs;
class QAbstractButton;
class TestParameters;

// A mock test's countdown on one screen, over the run's remaining time: one tick a second,
// each armed only after the previous one ran, so a pause or a stop loses the part of a second
// that had passed. The screen supplies its time-up message and the action run when that
// message closes.
class MockTestCountdown : public QObject
{
    Q_OBJECT
public:
    enum class State { NotStarted, Running, Paused, Stopped, Ended };

    static inline const QString PAUSED_MESSAGE =
        QStringLiteral("Your mock test has been paused.\n\nPress the button below to continue.");
    static inline const QString RESUME_BUTTON_TEXT = QStringLiteral("Resume the test");
    static inline const QString TIME_UP_BUTTON_TEXT = QStringLiteral("Show my scores");
    static constexpr int DEFAULT_TICK_INTERVAL_MS = 1000;

    MockTestCountdown(QAbstractButton *btnTimeRemaining, std::shared_ptr<TestParameters> tp, Dialogs &dialogs,
                      QString timeUpMessage, std::function<void()> timeUpAction, QObject *parent = nullptr);

    void startTimer();
    void pauseTimer();
    void resumeTimer();
    void stopTimer();
    void refreshTimerUI();

    // The pause request of the screen: while running, pauses and shows the paused message,
    // whose closing resumes; in any other state it does nothing.
    void pauseMockTest();

    State state() const { return m_state; }
    bool isTickArmed() const { return m_tick.isActive(); }

    // "HH:MM:SS"; a time below zero reads as zero.
    static QString formatTime(qint32 seconds);

    // Tests shorten the tick; it applies to ticks armed from then on.
    static void setTickInterval(int ms);
    static int tickInterval();

private:
    void tick();
    void timeUp();

    QPointer<QAbstractButton> btnTimeRemaining;
    std::shared_ptr<TestParameters> tp;
    Dialogs &dialogs;
    QString timeUpMessage;
    std::function<void()> timeUpAction;
    State m_state = State::NotStarted;
    QTimer m_tick;
};
