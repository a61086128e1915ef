#include "SoftwareVideo.h"

#include <QImage>
#include <QPainter>
#include <QVideoSink>

SoftwareVideo::SoftwareVideo(QWidget *parent)
    : QWidget(parent)
    , m_sink(new QVideoSink(this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Taps belong to the controls above the picture.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Frames may be produced on the decoder's thread: the connection queues them to ours.
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &SoftwareVideo::sink_videoFrameChangedHandler);
}

void SoftwareVideo::sink_videoFrameChangedHandler(const QVideoFrame &frame)
{
    if (!frame.isValid())
        return;
    m_frame = frame;
    if (m_videoSize.isEmpty())
        m_videoSize = frame.size();
    update();
    emit frameShown();
}

void SoftwareVideo::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_frame.isValid()) {
        p.fillRect(rect(), Qt::black);
        return;
    }
    QVideoFrame frame = m_frame;
    const QImage image = frame.toImage();
    if (image.isNull()) {
        p.fillRect(rect(), Qt::black);
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), image);
}
