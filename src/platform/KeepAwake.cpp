#include "KeepAwake.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {
const QString SERVICE = QStringLiteral("org.freedesktop.ScreenSaver");
const QString PATH = QStringLiteral("/org/freedesktop/ScreenSaver");
constexpr int CALL_TIMEOUT_MS = 2000;

bool g_enabled = false;
bool g_held = false;
// An inhibition asked for whose answer has not come yet.
bool g_asking = false;
uint g_cookie = 0;

QDBusMessage screenSaverCall(const QString &method)
{
    return QDBusMessage::createMethodCall(SERVICE, PATH, SERVICE, method);
}

void release(uint cookie)
{
    QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
    call << cookie;
    QDBusConnection::sessionBus().send(call);
}

// Asked without waiting: a screen saver that is slow to answer, or never does, must not hold
// up the screen that asked (the video would sit behind a frozen window).
void ask()
{
    QCoreApplication *app = QCoreApplication::instance();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (g_asking || !app || !bus.isConnected())
        return;
    QDBusMessage call = screenSaverCall(QStringLiteral("Inhibit"));
    call << QCoreApplication::applicationName() << QStringLiteral("Playing a video");
    g_asking = true;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, CALL_TIMEOUT_MS), app);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, app, [](QDBusPendingCallWatcher *answered) {
        answered->deleteLater();
        g_asking = false;
        const QDBusPendingReply<uint> reply = *answered;
        if (!reply.isValid())
            return;
        // No longer wanted by the time the answer came: handed straight back.
        if (!g_enabled) {
            release(reply.value());
            return;
        }
        g_cookie = reply.value();
        g_held = true;
    });
}
} // namespace

void KeepAwake::enable()
{
    if (g_enabled)
        return;
    g_enabled = true;
    ask();
}

void KeepAwake::disable()
{
    if (!g_enabled)
        return;
    g_enabled = false;
    if (g_held) {
        g_held = false;
        release(g_cookie);
    }
}

bool KeepAwake::isEnabled() { return g_enabled; }
bool KeepAwake::isHeldBySession() { return g_held; }
