#include "LessonVideoPlayer.h"

#include "AppUtils.h"
#include "StudyHost.h"
#include "SurfaceVideoPlayer.h"
#include "SurfaceVideoPlayerProgressBar.h"
#include "platform/Guard.h"
#include "platform/RuntimeDPI.h"

#include <QMouseEvent>

#include <cmath>

namespace {
void showPlaybackFailed()
{
    if (StudyHost *app = AppUtils::Application())
        app->alert(LessonVideoPlayer::PLAYBACK_FAILED_MESSAGE, QStringLiteral("OK"));
}
} // namespace

LessonVideoPlayer::LessonVideoPlayer(QWidget *parent)
    : QWidget(parent)
    , gOverlays(new QWidget(this))
{
    gOverlays->installEventFilter(this);
    gOverlays->setAccessibleName(QStringLiteral("Video"));
}

LessonVideoPlayer::~LessonVideoPlayer()
{
    dispose();
}

double LessonVideoPlayer::scale() const
{
    StudyHost *app = AppUtils::Application();
    return app ? app->scaleFactor() : RuntimeDPI::scaleFactor();
}

QRect LessonVideoPlayer::toPixels(const QRectF &units) const
{
    const double s = scale();
    return QRect(int(std::lround(units.x() * s)), int(std::lround(units.y() * s)), int(std::lround(units.width() * s)),
                 int(std::lround(units.height() * s)));
}

void LessonVideoPlayer::calculateViewPortMustFitIntoLocalAndPixels()
{
    const double s = scale();
    const double w = width() / s;
    const double h = height() / s;
    m_videoArea = QRectF(0, 0, w, h - PROGRESS_BAR_HEIGHT);
    m_progressBarArea = QRectF(0, h - PROGRESS_BAR_HEIGHT, w, PROGRESS_BAR_HEIGHT);
    const QPoint origin = m_window ? mapTo(m_window, QPoint(0, 0)) : QPoint(0, 0);
    m_videoAreaPixels = QRectF(origin.x(), origin.y(), w * s, h * s - PROGRESS_BAR_HEIGHT * s);
    gOverlays->setGeometry(rect());
}

void LessonVideoPlayer::calculateViewPortActualLocal()
{
    if (!m_player)
        return;
    const double s = scale();
    const QRectF p = m_player->viewPortActualPixels();
    const QPoint origin = m_window ? mapTo(m_window, QPoint(0, 0)) : QPoint(0, 0);
    m_fittedPicture = QRectF((p.x() - origin.x()) / s, (p.y() - origin.y()) / s, p.width() / s, p.height() / s);
}

void LessonVideoPlayer::initialiseVideoPlayer(QWidget *window, const LessonVideoPtr &lessonVideo)
{
    m_lessonVideo = lessonVideo;
    m_window = window;
    calculateViewPortMustFitIntoLocalAndPixels();
    QString address;
    // A video whose address cannot be made plays nothing: the learner hears why.
    if (!guard("LessonVideoPlayer::initialiseVideoPlayer", [&] { address = AppUtils::getVideoFileUrl(*lessonVideo); },
               [] { showPlaybackFailed(); }))
        return;
    m_player = new SurfaceVideoPlayer(window, m_videoAreaPixels, address, this);
    connect(m_player, &SurfaceVideoPlayer::timeChanged, this,
            guarded("LessonVideoPlayer::timeChanged",
                    [this](const SurfaceVideoPlayerTimeChangeEvent &event) { videoPlayer_timeChangedHandler(event); }));
    connect(m_player, &SurfaceVideoPlayer::renderComplete, this,
            guarded("LessonVideoPlayer::renderComplete", [this] { videoPlayer_renderCompleteHandler(); }));
    connect(m_player, &SurfaceVideoPlayer::videoFinished, this, &LessonVideoPlayer::videoFinished);
    connect(m_player, &SurfaceVideoPlayer::downloadError, this,
            guarded("LessonVideoPlayer::downloadError", [this] { videoPlayer_downloadErrorHandler(); }));
}

void LessonVideoPlayer::pauseVideo()
{
    if (m_player)
        m_player->pause();
    setIsVideoPlaying(m_player && m_player->isVideoPlaying());
}

void LessonVideoPlayer::resumeVideo()
{
    if (m_player)
        m_player->resume();
    setIsVideoPlaying(m_player && m_player->isVideoPlaying());
}

void LessonVideoPlayer::setIsVideoPlaying(bool value)
{
    if (m_isVideoPlaying == value)
        return;
    m_isVideoPlaying = value;
    emit propertyChange(QStringLiteral("isVideoPlaying"), !value, value);
}

void LessonVideoPlayer::removeStripAndBars()
{
    for (QPointer<QWidget> *bar : {&topBar, &leftBar, &bottomBar, &rightBar}) {
        if (*bar)
            delete bar->data();
        *bar = nullptr;
    }
    if (m_progressBar) {
        m_progressBar->disconnect(this);
        delete m_progressBar.data();
    }
}

QWidget *LessonVideoPlayer::addBar(const QRectF &units)
{
    auto *bar = new QWidget(gOverlays);
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, Qt::black);
    bar->setPalette(palette);
    bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    bar->setGeometry(toPixels(units));
    bar->lower();
    bar->show();
    return bar;
}

void LessonVideoPlayer::videoPlayer_renderCompleteHandler()
{
    if (!m_player || !m_window || !(m_window == this || m_window->isAncestorOf(this)))
        return;
    removeStripAndBars();

    m_progressBar = new SurfaceVideoPlayerProgressBar(this);
    m_progressBar->setBackgroundColourMarkers(PROGRESS_BAR_MARKERS_COLOUR);
    m_progressBar->setBackgroundColourClicks(PROGRESS_BAR_CLICKS_COLOUR);
    m_progressBar->setGeometry(toPixels(m_progressBarArea));
    m_progressBar->raise();
    m_progressBar->setTotalLength(m_lessonVideo ? m_lessonVideo->duration() : 0);
    m_progressBar->show();
    m_progressBar->setProgress(m_player->time());
    connect(m_progressBar, &SurfaceVideoPlayerProgressBar::scrub, this,
            guarded("LessonVideoPlayer::scrub",
                    [this](const SurfaceVideoPlayerProgressBarScrubEvent &event) { progressBar_scrubHandler(event); }));

    calculateViewPortActualLocal();
    const QRectF a = m_fittedPicture;
    const double wv = m_videoArea.width();
    const double hv = m_videoArea.height();
    if (a.y() > 0)
        topBar = addBar(QRectF(0, 0, wv, a.y() + 1));
    if (a.x() > 0)
        leftBar = addBar(QRectF(0, 0, a.x(), hv));
    // The room below the picture runs on beneath the strip.
    const double below = std::trunc(hv - (a.y() + a.height()) + PROGRESS_BAR_HEIGHT);
    if (below > 0)
        bottomBar = addBar(QRectF(0, a.y() + a.height() - 1, wv, below + 2));
    const double right = std::trunc(wv - (a.x() + a.width()) + 1);
    if (right > 0)
        rightBar = addBar(QRectF(a.x() + a.width(), 0, right, hv));
    update();
}

void LessonVideoPlayer::videoPlayer_timeChangedHandler(const SurfaceVideoPlayerTimeChangeEvent &event)
{
    if (m_progressBar)
        m_progressBar->setProgress(event.time());
    if (!m_firstTimeReportSeen) {
        m_firstTimeReportSeen = true;
        emit videoReadyToStart(SurfaceVideoPlayerPlaybackReadyToStartEvent());
    }
}

void LessonVideoPlayer::videoPlayer_downloadErrorHandler()
{
    showPlaybackFailed();
}

void LessonVideoPlayer::progressBar_scrubHandler(const SurfaceVideoPlayerProgressBarScrubEvent &event)
{
    if (!m_player)
        return;
    m_player->seek(event.VideoPlaybackLocation());
    if (m_progressBar)
        m_progressBar->setProgress(event.VideoPlaybackLocation());
}

void LessonVideoPlayer::gOverlays_tapHandler()
{
    if (!m_player)
        return;
    if (m_player->isVideoPlaying())
        emit clickedSurface(SurfaceVideoPlayerClickEvent(m_player->time()));
    else
        resumeVideo();
}

bool LessonVideoPlayer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != gOverlays)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        m_pressed = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const bool tap = m_pressed && mouse->button() == Qt::LeftButton && gOverlays->rect().contains(mouse->position().toPoint());
        m_pressed = false;
        if (tap)
            guard("LessonVideoPlayer::tap", [this] { gOverlays_tapHandler(); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void LessonVideoPlayer::dispose()
{
    for (QPointer<QWidget> *bar : {&topBar, &leftBar, &bottomBar, &rightBar}) {
        if (*bar)
            delete bar->data();
        *bar = nullptr;
    }
    if (m_player) {
        SurfaceVideoPlayer *player = m_player;
        m_player = nullptr;
        player->disconnect(this);
        player->dispose();
        player->deleteLater();
    }
}
