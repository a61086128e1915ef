#pragma once

#include <QSize>
#include <QVideoFrame>
#include <QWidget>

class QVideoSink;

// The software video object: a widget that draws the frames a stream sends to its sink,
// stretched over its own rectangle (which its user fits to the picture). It lies beneath the
// window's other widgets, which leave the video area transparent.
class SoftwareVideo : public QWidget
{
    Q_OBJECT
public:
    explicit SoftwareVideo(QWidget *parent = nullptr);

    QVideoSink *videoSink() const { return m_sink; }
    // The video's own size in pixels, from the stream's metadata or else its first frame;
    // 0 while unknown.
    int videoWidth() const { return m_videoSize.width(); }
    int videoHeight() const { return m_videoSize.height(); }
    void setVideoSize(const QSize &size) { m_videoSize = size; }
    bool hasFrame() const { return m_frame.isValid(); }

signals:
    void frameShown();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void sink_videoFrameChangedHandler(const QVideoFrame &frame);

    QVideoSink *m_sink;
    QVideoFrame m_frame;
    QSize m_videoSize;
};
