#include "LessonTopicVideoPlayerView.h"

#include "AppUtils.h"
#include "LessonTopicVideoPostPlaybackOptionsView.h"
#include "StudyHost.h"
#include "components/LessonVideoPlayer.h"
#include "components/SurfaceVideoPlayer.h"
#include "components/SurfaceVideoPlayerProgressBar.h"
#include "platform/Guard.h"
#include "skins/FlatButtonSkins.h"
#include "views/shared/ScreenControls.h"

#include <QPalette>
#include <QPushButton>
#include <QTimer>

using App = StudyHost;

LessonTopicVideoPlayerView::LessonTopicVideoPlayerView(QWidget *parent)
    : View(parent)
    , btnBack(ScreenControls::makeIconBackButton())
    , btnPlayPause(new QPushButton)
    , curtain(new QWidget(this))
    , app(App::app())
{
    setTitle(QStringLiteral("Video Player"));
    setTabBarVisible(false);
    // Black at no opacity: the picture beneath all drawing shows through.
    setAutoFillBackground(false);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 0, 0));
    setPalette(palette);

    curtain->setObjectName(QStringLiteral("curtain"));
    curtain->setAutoFillBackground(true);
    QPalette black = curtain->palette();
    black.setColor(QPalette::Window, Qt::black);
    curtain->setPalette(black);
    curtain->hide();

    btnPlayPause->setObjectName(QStringLiteral("btnPlayPause"));
    btnPlayPause->setCursor(Qt::PointingHandCursor);
    setSkin<FlatButtonNoIconSkin>(btnPlayPause);
    refreshPlayPause();

    setLeftContent({btnBack});
    setRightContent({btnPlayPause});
    connect(btnBack, &QPushButton::clicked, this, [this] { btnBack_clickHandler(); });
    connect(btnPlayPause, &QPushButton::clicked, this,
            guarded("LessonTopicVideoPlayerView::btnPlayPause_clickHandler", [this] { btnPlayPause_clickHandler(); }));
}

LessonVideoPlayer *LessonTopicVideoPlayerView::lessonVideoPlayer() const
{
    return m_lessonVideoPlayer;
}

void LessonTopicVideoPlayerView::viewActivated()
{
    app->forceLandscapeOrientation();
    curtain->setGeometry(0, 0, width(), height());
    curtain->show();
    curtain->raise();
    lessonVideo = data().value<LessonVideoPtr>();
    if (lessonVideo)
        setTitle(lessonVideo->title());

    QWidget *window = this->window();
    auto *player = new LessonVideoPlayer(this);
    m_lessonVideoPlayer = player;
    player->setGeometry(0, 0, window->width(), qMax(0, window->height() - app->actionBarHeightFor(this, true)));
    player->show();
    player->raise();
    if (lessonVideo)
        player->initialiseVideoPlayer(window, lessonVideo);
    connect(player, &LessonVideoPlayer::clickedSurface, this, [this] { lessonVideoPlayer_clickedSurfaceHandler(); });
    connect(player, &LessonVideoPlayer::videoReadyToStart, this,
            [this] { lessonVideoPlayer_videoReadyToStartHandler(); });
    connect(player, &LessonVideoPlayer::videoFinished, this,
            guarded("LessonTopicVideoPlayerView::videoFinished", [this] { lessonVideoPlayer_videoFinishedHandler(); }));
    connect(player, &LessonVideoPlayer::propertyChange, this, [this] { refreshPlayPause(); });
    player->resumeVideo();
    refreshPlayPause();

    guard("LessonTopicVideoPlayerView::enableSystemKeepAwake", [] { AppUtils::enableSystemKeepAwake(); });
}

void LessonTopicVideoPlayerView::viewDeactivated()
{
    releasePlayer();
    app->allowAnyOrientation();
    guard("LessonTopicVideoPlayerView::disableSystemKeepAwake", [] { AppUtils::disableSystemKeepAwake(); });
    refreshPlayPause();
    // Left without being navigated away from (its tab was left): the screen goes, so that the
    // learner comes back to the video screen.
    if (navigator() && !navigator()->isActive() && navigator()->activeView() == this)
        QTimer::singleShot(0, this, [this] {
            if (navigator() && !isActive() && navigator()->activeView() == this)
                navigator()->popView(ViewTransition::None);
        });
}

void LessonTopicVideoPlayerView::releasePlayer()
{
    LessonVideoPlayer *player = m_lessonVideoPlayer;
    m_lessonVideoPlayer = nullptr;
    if (!player)
        return;
    disconnect(player, nullptr, this, nullptr);
    guard("LessonTopicVideoPlayerView::dispose", [player] { player->dispose(); });
    player->hide();
    // Later: the player may be the one reporting the end right now.
    player->deleteLater();
}

void LessonTopicVideoPlayerView::refreshPlayPause()
{
    const bool playing = m_lessonVideoPlayer && m_lessonVideoPlayer->isVideoPlaying();
    btnPlayPause->setText(playing ? QStringLiteral("Pause") : QStringLiteral("Play"));
}

void LessonTopicVideoPlayerView::lessonVideoPlayer_videoReadyToStartHandler()
{
    curtain->resize(0, curtain->height());
    curtain->hide();
}

void LessonTopicVideoPlayerView::lessonVideoPlayer_videoFinishedHandler()
{
    if (navigator())
        navigator()->replaceView(ViewNavigator::factory<LessonTopicVideoPostPlaybackOptionsView>(),
                                 QVariant::fromValue(lessonVideo));
}

void LessonTopicVideoPlayerView::lessonVideoPlayer_clickedSurfaceHandler()
{
}

void LessonTopicVideoPlayerView::btnBack_clickHandler()
{
    if (navigator())
        navigator()->popView();
}

void LessonTopicVideoPlayerView::btnPlayPause_clickHandler()
{
    if (!m_lessonVideoPlayer)
        return;
    if (m_lessonVideoPlayer->isVideoPlaying())
        m_lessonVideoPlayer->pauseVideo();
    else
        m_lessonVideoPlayer->resumeVideo();
    refreshPlayPause();
}
