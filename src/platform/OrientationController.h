#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

class QWidget;

// The screen's orientation, named by how the screen is turned.
enum class StageOrientation { Default, RotatedLeft, RotatedRight, UpsideDown, Unknown };
// How the device is held; the last three give no screen orientation.
enum class DeviceOrientation { Default, RotatedLeft, RotatedRight, UpsideDown, FaceUp, FaceDown, Unknown };
enum class StageAspectRatio { Any, Portrait, Landscape };

// Screen orientation control. A desktop has no sensor and no rotating screen: the device's
// orientation is whatever was last reported to setDeviceOrientation (upright at start), and
// the window, when one is given, turns between its portrait and landscape shapes.
class OrientationController : public QObject
{
    Q_OBJECT
public:
    explicit OrientationController(QObject *parent = nullptr);

    // The window turns with the orientation; its current shape is taken as the upright one
    // when it is taller than wide, else as the turned one.
    void setWindow(QWidget *window);

    StageAspectRatio aspectRatio() const { return m_aspectRatio; }
    // Locking to an aspect turns the screen into it at once when it is not in it.
    void setAspectRatio(StageAspectRatio aspect);

    // While on, the screen follows the device, within the aspect allowed.
    bool autoOrients() const { return m_autoOrients; }
    void setAutoOrients(bool on);

    StageOrientation orientation() const { return m_orientation; }
    // Ignored when the orientation is outside a locked aspect.
    void setOrientation(StageOrientation orientation);
    bool isLandscape() const { return isLandscape(m_orientation); }

    DeviceOrientation deviceOrientation() const { return m_deviceOrientation; }
    void setDeviceOrientation(DeviceOrientation orientation);

    // Lifts a lock: any aspect, automatic on, and the screen turned at once to the way the
    // device is held (kept as it is while the device gives no screen orientation).
    void allowAnyOrientation();

    // The screen orientation that shows upright for the way the device is held (left and
    // right exchange, since the screen turns against the device); Unknown for a device
    // lying flat or giving no reading.
    static StageOrientation screenOrientationFor(DeviceOrientation device);
    static bool isLandscape(StageOrientation orientation);

signals:
    void orientationChanged(StageOrientation before, StageOrientation after);

private:
    bool allowed(StageOrientation orientation) const;
    void turnWindow();

    StageAspectRatio m_aspectRatio = StageAspectRatio::Any;
    bool m_autoOrients = true;
    StageOrientation m_orientation = StageOrientation::Default;
    DeviceOrientation m_deviceOrientation = DeviceOrientation::Default;
    QPointer<QWidget> m_window;
    QSize m_portraitSize;
};
