#pragma once

#include "classes/events/SurfaceVideoPlayerDownloadErrorEvent.h"
#include "classes/events/SurfaceVideoPlayerPlaybackFinishedEvent.h"
#include "classes/events/SurfaceVideoPlayerRenderCompleteEvent.h"
#include "classes/events/SurfaceVideoPlayerTimeChangeEvent.h"
#include "platform/MediaStream.h"
#include "platform/SoftwareVideo.h"
#include "platform/VideoSurface.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QTimer>
#include <QVariant>

class QWidget;

// Plays one address (a downloaded file or the streaming address) beneath the window's own
// drawing, fitted into a viewport, and reports what happens to it. It draws nothing itself:
// the picture goes to the platform's hardware surface when one is available, else to a
// software video object at the very bottom of the window.
class SurfaceVideoPlayer : public QObject
{
    Q_OBJECT
public:
    static constexpr int POLL_INTERVAL_MS = 500;

    // Nothing is created and nothing plays before the platform's availability report.
    SurfaceVideoPlayer(QWidget *window, const QRectF &viewPortMustFitInto, const QString &source,
                       QObject *parent = nullptr);
    ~SurfaceVideoPlayer() override;

    QString Source() const { return m_source; }
    QRectF viewPortMustFitInto() const { return m_bound; }
    QRectF viewPortActualPixels() const { return m_viewPortActualPixels; }
    bool isVideoPlaying() const { return m_isVideoPlaying; }
    bool isVideoStartedbyUser() const { return m_isVideoStartedbyUser; }
    // Seconds; 0 while there is no stream.
    double time() const;

    void resume();
    void pause();
    // A negative position is taken as 0.
    void seek(double seconds);
    // Releases everything; the owner calls it before dropping the player.
    void dispose();

    // The picture of vw x vh pixels fitted inside the bound (its size cut to whole pixels),
    // centred, in proportion. A zero size has no proportion: it takes the whole bound.
    static QRectF fit(const QRectF &bound, double videoWidth, double videoHeight);

    // What the poll timer runs every 500 ms.
    void poll();

    // For its owner's tests: the stream and the software video object, while they exist.
    MediaStream *stream() const { return m_stream; }
    SoftwareVideo *softwareVideo() const { return m_video; }
    bool isPolling() const { return m_timer.isActive(); }

signals:
    void timeChanged(const SurfaceVideoPlayerTimeChangeEvent &event);
    void renderComplete(const SurfaceVideoPlayerRenderCompleteEvent &event);
    void videoFinished(const SurfaceVideoPlayerPlaybackFinishedEvent &event);
    void downloadError(const SurfaceVideoPlayerDownloadErrorEvent &event);
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);

private:
    void stageVideoAvailabilityHandler(bool available);
    void startUp();
    void stream_statusHandler(MediaStream::Status status);
    void stream_metadataHandler();
    void surface_renderStateHandler(int videoWidth, int videoHeight, bool cannotShowVideo);
    void setIsVideoStartedbyUser(bool value);
    bool isAndroid() const { return m_isAndroid; }

    QPointer<QWidget> m_window;
    QRectF m_bound;
    QString m_source;
    QRectF m_viewPortActualPixels;
    bool m_isVideoPlaying = false;
    bool m_isVideoStartedbyUser = false;
    double m_pausePosition = 0;
    double m_lastReportedPosition = 0;
    bool m_metadataSeen = false;
    bool m_surfaceAvailable = false;
    const bool m_isAndroid;
    bool m_disposed = false;

    QPointer<MediaStream> m_stream;
    QPointer<SoftwareVideo> m_video;
    QPointer<VideoSurface> m_surface;
    QTimer m_timer;
};
