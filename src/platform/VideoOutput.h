#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class MediaStream;
class QWidget;
class VideoSurface;

// The platform's video output: whether a hardware-composited video surface is available (on
// this desktop none is, so players take the software video object), the surfaces themselves,
// and the media streams players open. A compositor, or a test, may register surfaces and a
// stream factory of its own.
class VideoOutput : public QObject
{
    Q_OBJECT
public:
    static VideoOutput &instance();

    // Sends the availability report to every listener, from the event loop, as the platform
    // does when a listener registers.
    void requestAvailabilityReport();
    bool isHardwareSurfaceAvailable() const;
    // The window's video surfaces, first one first (all registered ones: there is one window).
    QList<VideoSurface *> videoSurfaces(QWidget *window) const;
    void setVideoSurfaces(const QList<VideoSurface *> &surfaces);

    // A new stream (the Qt Multimedia one unless a factory is set); the caller owns it.
    MediaStream *openStream(QObject *parent = nullptr);
    using StreamFactory = std::function<MediaStream *(QObject *parent)>;
    // An empty factory restores the Qt Multimedia stream.
    void setStreamFactory(StreamFactory factory);

signals:
    void availability(bool hardwareSurfaceAvailable);

private:
    VideoOutput() = default;

    QList<QPointer<VideoSurface>> m_surfaces;
    StreamFactory m_factory;
    bool m_reportPending = false;
};
