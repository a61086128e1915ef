#pragma once

#include <QSize>
#include <QString>

// What the device tells about itself: the operating-system text (with the device's model
// identifier), the runtime version text (platform prefix, then the version, as "LNX 6,4,2"),
// the manufacturer, the screen's DPI and its size in pixels. Read from Qt once; a test
// sets a device of its own with setCurrent().
struct DeviceInfo
{
    QString os;
    QString version;
    QString manufacturer;
    double screenDPI = 160;
    int screenResolutionX = 0;
    int screenResolutionY = 0;

    QSize screenResolution() const { return QSize(screenResolutionX, screenResolutionY); }

    // The device in use: the one set by setCurrent(), else this machine's.
    static const DeviceInfo &current();
    static void setCurrent(const DeviceInfo &device);
    // Back to this machine's own values.
    static void resetCurrent();

    // This machine, read from Qt and the system.
    static DeviceInfo fromSystem();
    // "AND", "IOS", "WIN", "MAC" or "LNX" for the system Qt reports.
    static QString platformPrefix(const QString &productType);
};
