/*
 * Turns a playback time into the handle's place on the track, and pointer input back into times. A
 * new length, size or handle image ends in setProgress() with the stored time, which works out the
 * horizontal place again. Presses, drags and clicks just emit scrub(); the handle moves when
 * setProgress() is called with a new time. The child widgets let the mouse through, so the strip
 * receives the events itself and tests them against the children's geometry.
 */
#include "SurfaceVideoPlayerProgressBar.h"

#include "EmbeddedImages.h"
#include "platform/DensityImage.h"
#include "platform/Guard.h"
#include "platform/RuntimeDPI.h"

#include <QLabel>
#include <QMouseEvent>

#include <cmath>

namespace {
void paintWith(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}
} // namespace

SurfaceVideoPlayerProgressBar::SurfaceVideoPlayerProgressBar(QWidget *parent)
    : QWidget(parent)
    , grpMarkers(new QWidget(this))
    , rctOutline(new QWidget(grpMarkers))
    , imgProgress(new QLabel(this))
{
    grpMarkers->setAutoFillBackground(true);
    rctOutline->setAutoFillBackground(true);
    grpMarkers->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgProgress->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgProgress->setAccessibleName(QStringLiteral("Playback position"));
    setAccessibleName(QStringLiteral("Video progress"));
    // The image comes first, because the layout centres the handle by its size.
    loadHandle();
    layoutParts();
}

QColor SurfaceVideoPlayerProgressBar::colourFromHex(const QString &text)
{
    QString digits = text.trimmed();
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        digits = digits.mid(2);
    bool ok = false;
    // Empty or unreadable text fails the conversion and gives black, and so does a number of more
    // than six digits, such as "FF0000FF".
    const uint value = digits.toUInt(&ok, 16);
    return ok && digits.size() <= 6 ? QColor::fromRgb(value) : QColor(Qt::black);
}

void SurfaceVideoPlayerProgressBar::setTotalLength(double seconds)
{
    m_totalLength = seconds;
    // The same time belongs elsewhere on a track of another length: 30 s is half of 60 but a
    // quarter of 120.
    setProgress(m_progress);
}

void SurfaceVideoPlayerProgressBar::setBackgroundColourMarkers(const QString &colour)
{
    m_backgroundColourMarkers = colour;
    paintWith(rctOutline, colourFromHex(colour));
}

void SurfaceVideoPlayerProgressBar::setBackgroundColourClicks(const QString &colour)
{
    m_backgroundColourClicks = colour;
    paintWith(grpMarkers, colourFromHex(colour));
}

void SurfaceVideoPlayerProgressBar::setUseLargeIcons(bool value)
{
    if (m_useLargeIcons == value)
        return;
    m_useLargeIcons = value;
    loadHandle();
    layoutParts();
}

void SurfaceVideoPlayerProgressBar::loadHandle()
{
    const DensityImage handle(EmbeddedImages::TIMELINE_GRAB_HANDLE_160DPI, EmbeddedImages::TIMELINE_GRAB_HANDLE_240DPI,
                              EmbeddedImages::TIMELINE_GRAB_HANDLE_320DPI, EmbeddedImages::TIMELINE_GRAB_HANDLE_480DPI);
    QPixmap pixmap = handle.pixmap();
    if (m_useLargeIcons && !pixmap.isNull())
        pixmap = pixmap.scaled(pixmap.size() * 3 / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    imgProgress->setPixmap(pixmap);
    // Without an image the label still gets a size, so centring and hit tests have an area to work
    // with.
    imgProgress->resize(pixmap.isNull() ? QSize(RuntimeDPI::toPixels(20), RuntimeDPI::toPixels(20)) : pixmap.size());
}

void SurfaceVideoPlayerProgressBar::resizeEvent(QResizeEvent *)
{
    layoutParts();
}

void SurfaceVideoPlayerProgressBar::layoutParts()
{
    grpMarkers->setGeometry(rect());
    // At least one pixel, so that the band cannot round away to nothing.
    const int band = std::max(1, RuntimeDPI::toPixels(TRACK_HEIGHT));
    rctOutline->setGeometry(0, (height() - band) / 2, width(), band);
    imgProgress->move(imgProgress->x(), (height() - imgProgress->height()) / 2);
    // Runs after the track has its new width, from which the handle's horizontal place is worked
    // out.
    setProgress(m_progress);
}

void SurfaceVideoPlayerProgressBar::setProgress(double seconds)
{
    m_progress = seconds;
    const double rw = rctOutline->width();
    const double hw = imgProgress->width();
    // Nothing to divide by: the handle stays at the start.
    const double along = m_totalLength > 0 && rw > 0 ? std::ceil(rw * seconds / m_totalLength) : 0;
    // The time marks the handle's centre, not its edge. On a track 300 wide, with a length of 60 s
    // and a handle 20 wide, 10.1 s gives 50.5, rounded up to 51, so the left edge lands at 41.
    const double left = along - hw / 2;
    imgProgress->move(int(std::lround(left)), imgProgress->y());
    imgProgress->setVisible(left != 0);
    imgProgress->raise();
}

bool SurfaceVideoPlayerProgressBar::isOnHandle(const QPointF &position) const
{
    // isHidden() tells the handle's own state, so the test does not depend on the strip being on
    // screen.
    return !imgProgress->isHidden() && imgProgress->geometry().contains(position.toPoint());
}

bool SurfaceVideoPlayerProgressBar::isOnTrack(const QPointF &position) const
{
    return grpMarkers->geometry().contains(position.toPoint());
}

void SurfaceVideoPlayerProgressBar::sendScrub(const QPointF &position)
{
    const double rw = rctOutline->width();
    if (m_totalLength <= 0 || rw <= 0)
        return;
    // With 60 s over a width of 300, x = 150 asks for 29.5 s. The result is not limited here: x =
    // 0 asks for -0.5 s, so receivers have to cope with a time below 0.
    const double x = std::trunc(position.x() - grpMarkers->x());
    emit scrub(SurfaceVideoPlayerProgressBarScrubEvent(m_totalLength * x / rw - 0.5));
}

void SurfaceVideoPlayerProgressBar::mousePressEvent(QMouseEvent *event)
{
    // Accepted wherever it lands, so that the press does not travel on to the parent widget.
    event->accept();
    guard("SurfaceVideoPlayerProgressBar::press", [&] {
        const QPointF position = event->position();
        // A press on the handle sends nothing, so grabbing it does not shift the position; its
        // release is not taken for a click either.
        m_pressedOnTrack = event->button() == Qt::LeftButton && isOnTrack(position) && !isOnHandle(position);
        if (m_pressedOnTrack)
            sendScrub(position);
    });
}

void SurfaceVideoPlayerProgressBar::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    guard("SurfaceVideoPlayerProgressBar::move", [&] {
        const QPointF position = event->position();
        // No earlier press on the track is asked for, since a drag from the handle must scrub too.
        // Outside the strip and the handle a drag sends nothing until it returns.
        if ((event->buttons() & Qt::LeftButton) && (isOnTrack(position) || isOnHandle(position)))
            sendScrub(position);
    });
}

void SurfaceVideoPlayerProgressBar::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    guard("SurfaceVideoPlayerProgressBar::click", [&] {
        // A click can send two requests, one at the press and one here. If the handle has moved
        // under the pointer in between, the second is left out.
        const QPointF position = event->position();
        // A click: pressed and released on the track.
        if (m_pressedOnTrack && event->button() == Qt::LeftButton && isOnTrack(position) && !isOnHandle(position))
            sendScrub(position);
        m_pressedOnTrack = false;
    });
}
