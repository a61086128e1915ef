#include "OrientationController.h"

#include <QWidget>

OrientationController::OrientationController(QObject *parent)
    : QObject(parent)
{
}

void OrientationController::setWindow(QWidget *window)
{
    m_window = window;
    if (!window)
        return;
    const QSize size = window->size();
    m_portraitSize = size.height() >= size.width() ? size : size.transposed();
    turnWindow();
}

void OrientationController::setAspectRatio(StageAspectRatio aspect)
{
    m_aspectRatio = aspect;
    if (aspect == StageAspectRatio::Landscape && !isLandscape())
        setOrientation(StageOrientation::RotatedRight);
    else if (aspect == StageAspectRatio::Portrait && isLandscape())
        setOrientation(StageOrientation::Default);
}

void OrientationController::setAutoOrients(bool on)
{
    m_autoOrients = on;
}

bool OrientationController::isLandscape(StageOrientation orientation)
{
    return orientation == StageOrientation::RotatedLeft || orientation == StageOrientation::RotatedRight;
}

bool OrientationController::allowed(StageOrientation orientation) const
{
    if (orientation == StageOrientation::Unknown)
        return false;
    switch (m_aspectRatio) {
    case StageAspectRatio::Landscape:
        return isLandscape(orientation);
    case StageAspectRatio::Portrait:
        return !isLandscape(orientation);
    case StageAspectRatio::Any:
        break;
    }
    return true;
}

void OrientationController::setOrientation(StageOrientation orientation)
{
    if (orientation == m_orientation || !allowed(orientation))
        return;
    const StageOrientation before = m_orientation;
    m_orientation = orientation;
    turnWindow();
    emit orientationChanged(before, orientation);
}

void OrientationController::setDeviceOrientation(DeviceOrientation orientation)
{
    m_deviceOrientation = orientation;
    if (m_autoOrients)
        setOrientation(screenOrientationFor(orientation));
}

void OrientationController::allowAnyOrientation()
{
    setAspectRatio(StageAspectRatio::Any);
    setAutoOrients(true);
    const StageOrientation upright = screenOrientationFor(m_deviceOrientation);
    if (upright != StageOrientation::Unknown)
        setOrientation(upright);
}

StageOrientation OrientationController::screenOrientationFor(DeviceOrientation device)
{
    switch (device) {
    case DeviceOrientation::Default:
        return StageOrientation::Default;
    case DeviceOrientation::RotatedRight:
        return StageOrientation::RotatedLeft;
    case DeviceOrientation::RotatedLeft:
        return StageOrientation::RotatedRight;
    case DeviceOrientation::UpsideDown:
        return StageOrientation::UpsideDown;
    case DeviceOrientation::FaceUp:
    case DeviceOrientation::FaceDown:
    case DeviceOrientation::Unknown:
        break;
    }
    return StageOrientation::Unknown;
}

void OrientationController::turnWindow()
{
    if (!m_window || m_portraitSize.isEmpty())
        return;
    const QSize wanted = isLandscape() ? m_portraitSize.transposed() : m_portraitSize;
    if (m_window->size() != wanted)
        m_window->resize(wanted);
}
