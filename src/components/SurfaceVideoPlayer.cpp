/*
 * Runs one media stream from the first availability report until disposal and shows its picture on
 * a hardware surface or in a software video widget. The constructor creates no stream; it asks for
 * the report, whose handler opens the stream, picks the output and starts playing. From then on
 * the stream's queued signals and a poll timer drive the player. Until resume() sets the playing
 * flag, the status, metadata and poll handlers keep pausing the stream. m_pausePosition remembers
 * where it was held, and the Android branches seek back to it when the stream has run past that
 * point.
 */
#include "SurfaceVideoPlayer.h"

#include "platform/DeviceInfo.h"
#include "platform/Guard.h"
#include "platform/SoftwareVideo.h"
#include "platform/VideoOutput.h"
#include "platform/VideoSurface.h"

#include <QWidget>

#include <cmath>

SurfaceVideoPlayer::SurfaceVideoPlayer(QWidget *window, const QRectF &viewPortMustFitInto, const QString &source,
                                       QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_bound(viewPortMustFitInto)
    , m_source(source)
    , m_isAndroid(DeviceInfo::current().manufacturer.contains(QLatin1String("Android")))
{
    m_timer.setInterval(POLL_INTERVAL_MS);
    connect(&m_timer, &QTimer::timeout, this, guarded("SurfaceVideoPlayer::poll", [this] { poll(); }));
    VideoOutput &output = VideoOutput::instance();
    connect(&output, &VideoOutput::availability, this,
            guarded("SurfaceVideoPlayer::availability", [this](bool available) { stageVideoAvailabilityHandler(available); }));
    // Asked for after the connection above, so that a report given during this very call still
    // reaches the handler.
    output.requestAvailabilityReport();
}

SurfaceVideoPlayer::~SurfaceVideoPlayer()
{
    // When the owner has disposed of the player already, m_disposed makes this second call do
    // nothing.
    dispose();
}

double SurfaceVideoPlayer::time() const
{
    return m_stream ? m_stream->time() : 0.0;
}

// For a bound of 400 x 300 at (0, 0) and a video of 1920 x 1080, the width is kept, the height
// becomes 225 and the top moves down to 37.5.
QRectF SurfaceVideoPlayer::fit(const QRectF &bound, double videoWidth, double videoHeight)
{
    const double x = bound.x();
    const double y = bound.y();
    const double w = std::trunc(bound.width());
    const double h = std::trunc(bound.height());
    if (videoWidth <= 0 || videoHeight <= 0 || w <= 0 || h <= 0)
        return QRectF(x, y, w, h);
    const double videoRatio = videoWidth / videoHeight;
    // The bound is wider in proportion than the picture, so the height sets the limit: 300 x 90
    // with a 4:3 video gives a width of 120 and 90 left free on either side.
    if (w / h > videoRatio) {
        const double width = h * videoRatio;
        return QRectF(x + (w - width) / 2, y, width, h);
    }
    const double height = w / videoRatio;
    return QRectF(x, y + (h - height) / 2, w, height);
}

void SurfaceVideoPlayer::stageVideoAvailabilityHandler(bool available)
{
    if (m_disposed)
        return;
    // A later report still updates this flag, but startUp() reads it just once, so the output
    // chosen there stays.
    m_surfaceAvailable = available;
    // A later report finds the stream running: a second one would play the video twice.
    if (m_stream)
        return;
    startUp();
}

void SurfaceVideoPlayer::startUp()
{
    m_stream = VideoOutput::instance().openStream(this);
    // Reports may come from inside the stream's own calls: take them from the event loop.
    connect(m_stream, &MediaStream::statusReported, this,
            guarded("SurfaceVideoPlayer::status", [this](MediaStream::Status status) { stream_statusHandler(status); }),
            Qt::QueuedConnection);
    connect(m_stream, &MediaStream::metadataReceived, this,
            guarded("SurfaceVideoPlayer::metadata", [this] { stream_metadataHandler(); }), Qt::QueuedConnection);
    // Input/output errors are accepted and ignored.
    connect(m_stream, &MediaStream::ioErrorReported, this, [](const QString &) {}, Qt::QueuedConnection);

    const QList<VideoSurface *> surfaces =
        m_surfaceAvailable ? VideoOutput::instance().videoSurfaces(m_window) : QList<VideoSurface *>();
    if (!surfaces.isEmpty()) {
        m_surface = surfaces.first();
        connect(m_surface, &VideoSurface::renderState, this,
                guarded("SurfaceVideoPlayer::renderState",
                        [this](int w, int h, bool cannotShow) { surface_renderStateHandler(w, h, cannotShow); }));
        m_surface->attachStream(nullptr);
        m_surface->attachStream(m_stream);
    } else if (m_window) {
        m_video = new SoftwareVideo(m_window);
        // The whole bound, until the metadata gives the picture's proportions.
        m_video->setGeometry(m_bound.toAlignedRect());
        m_video->lower();
        m_video->show();
        m_stream->attachVideo(m_video);
    }
    // The signals are connected and the output is attached by now, so playing starts with both in
    // place.
    m_timer.start();
    m_stream->play(m_source);
}

void SurfaceVideoPlayer::poll()
{
    if (!m_stream)
        return;
    const double position = m_stream->time();
    // While the stream stands still there is nothing to report, and a paused stream is not paused
    // again on every tick.
    if (position == m_lastReportedPosition)
        return;
    m_lastReportedPosition = position;
    if (m_isVideoPlaying) {
        emit timeChanged(SurfaceVideoPlayerTimeChangeEvent(position));
        return;
    }
    // Paused, yet the stream moved: hold it.
    pause();
    // A video the user has not started goes back to its beginning; one paused later keeps its
    // place.
    if (!m_isVideoStartedbyUser)
        m_stream->seek(0);
}

void SurfaceVideoPlayer::resume()
{
    // Both flags are set even without a stream: after a resume() that comes before the
    // availability report, the handlers let the new stream run on.
    m_isVideoPlaying = true;
    setIsVideoStartedbyUser(true);
    if (!m_stream)
        return;
    if (isAndroid() && m_stream->time() > m_pausePosition)
        m_stream->seek(m_pausePosition);
    m_stream->resume();
}

void SurfaceVideoPlayer::pause()
{
    if (!m_stream)
        return;
    m_stream->pause();
    // The position is taken on the step from playing to paused. Repeated calls from poll() and the
    // handlers must not move it: with 12.0 stored and the stream at 12.4, a second call keeps
    // 12.0, and on Android seeks back to it.
    if (m_isVideoPlaying)
        m_pausePosition = m_stream->time();
    m_isVideoPlaying = false;
    if (isAndroid() && m_stream->time() > m_pausePosition)
        m_stream->seek(m_pausePosition);
}

void SurfaceVideoPlayer::seek(double seconds)
{
    if (!m_stream)
        return;
    const double position = std::max(0.0, seconds);
    m_stream->seek(position);
    // A seek while paused moves the pause position too; otherwise the Android branch of resume()
    // would undo a seek forward.
    if (!m_isVideoPlaying)
        m_pausePosition = position;
    // Counts as a start even while paused, so that poll() no longer rewinds to 0.
    setIsVideoStartedbyUser(true);
    emit timeChanged(SurfaceVideoPlayerTimeChangeEvent(position));
}

void SurfaceVideoPlayer::setIsVideoStartedbyUser(bool value)
{
    if (m_isVideoStartedbyUser == value)
        return;
    m_isVideoStartedbyUser = value;
    // The two values differ here, so the old one is the opposite of the new one.
    emit propertyChange(QStringLiteral("isVideoStartedbyUser"), !value, value);
}

void SurfaceVideoPlayer::stream_statusHandler(MediaStream::Status status)
{
    switch (status) {
    case MediaStream::Status::StreamNotFound:
        emit downloadError(SurfaceVideoPlayerDownloadErrorEvent());
        break;
    case MediaStream::Status::PlayStart:
        // The video waits for resume().
        if (!m_isVideoPlaying)
            pause();
        break;
    case MediaStream::Status::PlayStop:
        emit videoFinished(SurfaceVideoPlayerPlaybackFinishedEvent(false));
        break;
    case MediaStream::Status::Other:
        break;
    }
}

void SurfaceVideoPlayer::stream_metadataHandler()
{
    if (m_metadataSeen || !m_stream)
        return;
    m_metadataSeen = true;
    if (!m_isVideoPlaying)
        pause();
    // With a hardware surface, surface_renderStateHandler() does the fitting and reports the
    // completion.
    if (!m_video)
        return;
    m_viewPortActualPixels = fit(m_bound, m_video->videoWidth(), m_video->videoHeight());
    m_video->setGeometry(m_viewPortActualPixels.toAlignedRect());
    emit renderComplete(SurfaceVideoPlayerRenderCompleteEvent());
}

// Unlike the metadata handler this one acts on every report, so renderComplete can be emitted
// repeatedly.
void SurfaceVideoPlayer::surface_renderStateHandler(int videoWidth, int videoHeight, bool cannotShowVideo)
{
    if (!m_surface)
        return;
    m_viewPortActualPixels = fit(m_bound, videoWidth, videoHeight);
    m_surface->setViewPort(m_viewPortActualPixels);
    if (cannotShowVideo && m_stream)
        m_stream->play(m_source);
    emit renderComplete(SurfaceVideoPlayerRenderCompleteEvent());
}

void SurfaceVideoPlayer::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    disconnect(&VideoOutput::instance(), nullptr, this, nullptr);
    if (m_stream) {
        MediaStream *stream = m_stream;
        // Cleared before close(), so that a call coming back into the player meanwhile finds no
        // stream.
        m_stream = nullptr;
        stream->close();
        stream->disconnect(this);
        // A surface that carries another stream by now is left as it is.
        if (m_surface && m_surface->attachedStream() == stream)
            m_surface->attachStream(nullptr);
        stream->attachVideo(nullptr);
        stream->deleteLater();
    }
    m_timer.stop();
    if (m_surface) {
        m_surface->disconnect(this);
        m_surface = nullptr;
    }
    if (m_video) {
        SoftwareVideo *video = m_video;
        m_video = nullptr;
        video->hide();
        // Takes the widget out of the window at once, while its deletion waits for the event loop.
        video->setParent(nullptr);
        video->deleteLater();
    }
}
