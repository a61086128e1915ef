#pragma once

#include "MediaStream.h"

#include <QObject>
#include <QPointer>
#include <QRectF>

// A hardware-composited video surface of a window: it shows an attached stream beneath all of
// the window's drawing, within its viewport, and reports each change of its render state. This
// desktop has none; a compositor (or a test) provides them through VideoOutput.
class VideoSurface : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Null detaches.
    virtual void attachStream(MediaStream *stream) { m_stream = stream; }
    MediaStream *attachedStream() const { return m_stream; }
    // Window pixels.
    virtual void setViewPort(const QRectF &rect) { m_viewPort = rect; }
    QRectF viewPort() const { return m_viewPort; }

    // Sends a render-state report.
    void reportRenderState(int videoWidth, int videoHeight, bool cannotShowVideo)
    {
        emit renderState(videoWidth, videoHeight, cannotShowVideo);
    }

signals:
    // The video's size in pixels; cannotShowVideo when the surface cannot show this video.
    void renderState(int videoWidth, int videoHeight, bool cannotShowVideo);

private:
    QPointer<MediaStream> m_stream;
    QRectF m_viewPort;
};
