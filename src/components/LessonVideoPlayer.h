#pragma once

#include "LessonVideo.h"
#include "classes/events/SurfaceVideoPlayerClickEvent.h"
#include "classes/events/SurfaceVideoPlayerPlaybackFinishedEvent.h"
#include "classes/events/SurfaceVideoPlayerPlaybackReadyToStartEvent.h"

#include <QPointer>
#include <QRectF>
#include <QVariant>
#include <QWidget>

class SurfaceVideoPlayer;
class SurfaceVideoPlayerProgressBar;
class SurfaceVideoPlayerProgressBarScrubEvent;
class SurfaceVideoPlayerTimeChangeEvent;

// Plays one lesson video in its area: the picture fitted above a progress strip, black bars
// over the rest, the strip's handle on the position, scrubs turned into seeks and taps into a
// resume or a tap report. It leaves the picture's own area transparent: the picture lies
// beneath the window's drawing. Works in layout units; window pixels are units x scaleFactor.
class LessonVideoPlayer : public QWidget
{
    Q_OBJECT
public:
    static constexpr double PROGRESS_BAR_HEIGHT = 30;
    static inline const QString PLAYBACK_FAILED_MESSAGE = QStringLiteral("Could not play the video!");
    static inline const QString PROGRESS_BAR_MARKERS_COLOUR = QStringLiteral("0xD2B48C");
    static inline const QString PROGRESS_BAR_CLICKS_COLOUR = QStringLiteral("0x000000");

    explicit LessonVideoPlayer(QWidget *parent = nullptr);
    ~LessonVideoPlayer() override;

    // Once, after the player has been added to its screen and sized.
    void initialiseVideoPlayer(QWidget *window, const LessonVideoPtr &lessonVideo);
    void pauseVideo();
    void resumeVideo();
    bool isVideoPlaying() const { return m_isVideoPlaying; }
    void dispose();

    // The video area (units) and the same area in window pixels, handed to the surface player.
    void calculateViewPortMustFitIntoLocalAndPixels();
    // The surface player's fitted picture brought back to units.
    void calculateViewPortActualLocal();

    QRectF videoArea() const { return m_videoArea; }
    QRectF progressBarArea() const { return m_progressBarArea; }
    QRectF videoAreaPixels() const { return m_videoAreaPixels; }
    QRectF fittedPicture() const { return m_fittedPicture; }
    SurfaceVideoPlayer *surfacePlayer() const { return m_player; }
    SurfaceVideoPlayerProgressBar *progressBar() const { return m_progressBar; }

    // The overlay layer over the video area: it takes the taps; the bars lie in it.
    QWidget *gOverlays;
    // Solid black, each only while needed; in units: topBarArea() etc.
    QPointer<QWidget> topBar, leftBar, bottomBar, rightBar;

signals:
    void videoReadyToStart(const SurfaceVideoPlayerPlaybackReadyToStartEvent &event);
    void clickedSurface(const SurfaceVideoPlayerClickEvent &event);
    void videoFinished(const SurfaceVideoPlayerPlaybackFinishedEvent &event);
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    double scale() const;
    QRect toPixels(const QRectF &units) const;
    void setIsVideoPlaying(bool value);
    void removeStripAndBars();
    QWidget *addBar(const QRectF &units);
    void videoPlayer_renderCompleteHandler();
    void videoPlayer_timeChangedHandler(const SurfaceVideoPlayerTimeChangeEvent &event);
    void videoPlayer_downloadErrorHandler();
    void progressBar_scrubHandler(const SurfaceVideoPlayerProgressBarScrubEvent &event);
    void gOverlays_tapHandler();

    bool m_isVideoPlaying = false;
    LessonVideoPtr m_lessonVideo;
    QPointer<QWidget> m_window;
    QPointer<SurfaceVideoPlayer> m_player;
    QPointer<SurfaceVideoPlayerProgressBar> m_progressBar;
    QRectF m_videoArea;
    QRectF m_progressBarArea;
    QRectF m_videoAreaPixels;
    QRectF m_fittedPicture;
    bool m_firstTimeReportSeen = false;
    bool m_pressed = false;
};
