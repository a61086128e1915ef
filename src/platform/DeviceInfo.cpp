#include "DeviceInfo.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

#include <optional>

namespace {
std::optional<DeviceInfo> g_current;

QString firstLineOf(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readLine()).trimmed();
}
} // namespace

const DeviceInfo &DeviceInfo::current()
{
    if (!g_current)
        g_current = fromSystem();
    return *g_current;
}

void DeviceInfo::setCurrent(const DeviceInfo &device)
{
    g_current = device;
}

void DeviceInfo::resetCurrent()
{
    g_current.reset();
}

QString DeviceInfo::platformPrefix(const QString &productType)
{
    if (productType == QLatin1String("android"))
        return QStringLiteral("AND");
    if (productType == QLatin1String("ios"))
        return QStringLiteral("IOS");
    if (productType == QLatin1String("windows"))
        return QStringLiteral("WIN");
    if (productType == QLatin1String("macos") || productType == QLatin1String("osx"))
        return QStringLiteral("MAC");
    return QStringLiteral("LNX");
}

DeviceInfo DeviceInfo::fromSystem()
{
    DeviceInfo d;
    // A desktop has no model identifier of its own; the firmware's product name stands in.
    const QString model = firstLineOf(QStringLiteral("/sys/devices/virtual/dmi/id/product_name"));
    d.os = QSysInfo::prettyProductName();
    if (!model.isEmpty())
        d.os += QStringLiteral(" (") + model + QLatin1Char(')');
    d.manufacturer = firstLineOf(QStringLiteral("/sys/devices/virtual/dmi/id/sys_vendor"));
    if (d.manufacturer.isEmpty())
        d.manufacturer = QSysInfo::kernelType();
    d.version = platformPrefix(QSysInfo::productType()) + QLatin1Char(' ')
        + QString::fromLatin1(qVersion()).replace(QLatin1Char('.'), QLatin1Char(','));
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize px = screen->size() * screen->devicePixelRatio();
        d.screenDPI = screen->physicalDotsPerInch();
        d.screenResolutionX = px.width();
        d.screenResolutionY = px.height();
    }
    return d;
}
