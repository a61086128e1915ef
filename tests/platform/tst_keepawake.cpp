#include "platform/KeepAwake.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The session's screen saver, answering only when the test says so.
class ScreenSaver : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QList<QDBusMessage> inhibits;
    QList<uint> released;

    void answerInhibit(uint cookie)
    {
        const QDBusMessage asked = inhibits.takeFirst();
        m_connection.send(asked.createReply(cookie));
    }

    void setConnection(const QDBusConnection &connection) { m_connection = connection; }

public slots:
    uint Inhibit(const QString &, const QString &)
    {
        setDelayedReply(true);
        inhibits << message();
        return 0;
    }
    void UnInhibit(uint cookie) { released << cookie; }

private:
    QDBusConnection m_connection{QString()};
};

} // namespace

// Keeping the screen awake through the session bus's screen saver, on a bus of the test's own.
class TestKeepAwake : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void askingDoesNotWaitForTheAnswer();
    void noLongerWantedByTheAnswerIsHandedBack();

private:
    QProcess m_bus;
    ScreenSaver m_screenSaver;
};

void TestKeepAwake::initTestCase()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        QSKIP("no dbus-daemon on this machine");
    m_bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    QVERIFY(m_bus.waitForStarted());
    QTRY_VERIFY(m_bus.canReadLine());
    const QByteArray address = m_bus.readLine().trimmed();
    QVERIFY(!address.isEmpty());
    // Read by the session bus on first use, which is still to come.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    QVERIFY(QDBusConnection::sessionBus().isConnected());

    QDBusConnection holder = QDBusConnection::connectToBus(QString::fromUtf8(address), QStringLiteral("screen-saver"));
    QVERIFY(holder.isConnected());
    m_screenSaver.setConnection(holder);
    QVERIFY(holder.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &m_screenSaver,
                                  QDBusConnection::ExportAllSlots));
    QVERIFY(holder.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
}

void TestKeepAwake::cleanupTestCase()
{
    KeepAwake::disable();
    QDBusConnection::disconnectFromBus(QStringLiteral("screen-saver"));
    m_bus.kill();
    m_bus.waitForFinished();
}

void TestKeepAwake::askingDoesNotWaitForTheAnswer()
{
    QElapsedTimer asking;
    asking.start();
    KeepAwake::enable();
    // The screen saver has not answered: the caller goes on at once.
    QVERIFY2(asking.elapsed() < 1000, QByteArray::number(asking.elapsed()));
    QVERIFY(KeepAwake::isEnabled());
    QVERIFY(!KeepAwake::isHeldBySession());

    QTRY_COMPARE(m_screenSaver.inhibits.size(), 1);
    // Asked again while held or while asking: one inhibition.
    KeepAwake::enable();
    m_screenSaver.answerInhibit(17);
    QTRY_VERIFY(KeepAwake::isHeldBySession());
    QCOMPARE(m_screenSaver.inhibits.size(), 0);

    KeepAwake::disable();
    QVERIFY(!KeepAwake::isEnabled());
    QVERIFY(!KeepAwake::isHeldBySession());
    QTRY_COMPARE(m_screenSaver.released, QList<uint>{17});
    m_screenSaver.released.clear();
}

void TestKeepAwake::noLongerWantedByTheAnswerIsHandedBack()
{
    KeepAwake::enable();
    QTRY_COMPARE(m_screenSaver.inhibits.size(), 1);
    KeepAwake::disable();
    m_screenSaver.answerInhibit(23);
    QTRY_COMPARE(m_screenSaver.released, QList<uint>{23});
    QVERIFY(!KeepAwake::isHeldBySession());
    m_screenSaver.released.clear();
}

QTEST_MAIN(TestKeepAwake)
#include "tst_keepawake.moc"
