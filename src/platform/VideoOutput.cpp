#include "VideoOutput.h"

#include "QtMediaStream.h"
#include "VideoSurface.h"

#include <QTimer>

VideoOutput &VideoOutput::instance()
{
    static VideoOutput output;
    return output;
}

void VideoOutput::requestAvailabilityReport()
{
    // Registrations in the same turn of the loop share one report.
    if (m_reportPending)
        return;
    m_reportPending = true;
    QTimer::singleShot(0, this, [this] {
        m_reportPending = false;
        emit availability(isHardwareSurfaceAvailable());
    });
}

bool VideoOutput::isHardwareSurfaceAvailable() const
{
    for (const auto &surface : m_surfaces)
        if (surface)
            return true;
    return false;
}

QList<VideoSurface *> VideoOutput::videoSurfaces(QWidget *) const
{
    QList<VideoSurface *> list;
    for (const auto &surface : m_surfaces)
        if (surface)
            list.append(surface);
    return list;
}

void VideoOutput::setVideoSurfaces(const QList<VideoSurface *> &surfaces)
{
    m_surfaces.clear();
    for (VideoSurface *surface : surfaces)
        m_surfaces.append(surface);
}

MediaStream *VideoOutput::openStream(QObject *parent)
{
    if (m_factory)
        return m_factory(parent);
    return new QtMediaStream(parent);
}

void VideoOutput::setStreamFactory(StreamFactory factory)
{
    m_factory = std::move(factory);
}

