#include "KeepAwake.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>

#include <memory>

namespace {
const QString SERVICE = QStringLiteral("org.freedesktop.ScreenSaver");
const QString PATH = QStringLiteral("/org/freedesktop/ScreenSaver");
constexpr int CALL_TIMEOUT_MS = 2000;

bool g_enabled = false;
bool g_held = false;
uint g_cookie = 0;

// Null when no session bus or no screen saver answers.
std::unique_ptr<QDBusInterface> screenSaver()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(SERVICE))
        return nullptr;
    auto iface = std::make_unique<QDBusInterface>(SERVICE, PATH, SERVICE, bus);
    if (!iface->isValid())
        return nullptr;
    iface->setTimeout(CALL_TIMEOUT_MS);
    return iface;
}
} // namespace

void KeepAwake::enable()
{
    if (g_enabled)
        return;
    g_enabled = true;
    if (auto iface = screenSaver()) {
        const QDBusReply<uint> reply =
            iface->call(QStringLiteral("Inhibit"), QCoreApplication::applicationName(), QStringLiteral("Playing a video"));
        if (reply.isValid()) {
            g_cookie = reply.value();
            g_held = true;
        }
    }
}

void KeepAwake::disable()
{
    if (!g_enabled)
        return;
    g_enabled = false;
    if (g_held) {
        g_held = false;
        if (auto iface = screenSaver())
            iface->call(QStringLiteral("UnInhibit"), g_cookie);
    }
}

bool KeepAwake::isEnabled() { return g_enabled; }
bool KeepAwake::isHeldBySession() { return g_held; }
