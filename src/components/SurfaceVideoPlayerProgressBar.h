#pragma once

#include "classes/events/SurfaceVideoPlayerProgressBarScrubEvent.h"

#include <QString>
#include <QWidget>

class QLabel;

// The video's progress strip: a track as wide as the strip over which the grab handle marks the
// position, and pointer input on it turned into scrub requests. It clips what it holds.
class SurfaceVideoPlayerProgressBar : public QWidget
{
    Q_OBJECT
public:
    // The track's band, in layout units.
    static constexpr double TRACK_HEIGHT = 6;

    explicit SurfaceVideoPlayerProgressBar(QWidget *parent = nullptr);

    // Seconds the full width stands for; without a length above 0 the handle stays at the start
    // and the strip asks for nothing.
    double totalLength() const { return m_totalLength; }
    void setTotalLength(double seconds);
    // Colours as hexadecimal text ("0x000000"): the markers colour paints the track's band,
    // the clicks colour the strip behind it, where it takes presses.
    QString backgroundColourMarkers() const { return m_backgroundColourMarkers; }
    void setBackgroundColourMarkers(const QString &colour);
    QString backgroundColourClicks() const { return m_backgroundColourClicks; }
    void setBackgroundColourClicks(const QString &colour);
    // A handle half as large again.
    bool useLargeIcons() const { return m_useLargeIcons; }
    void setUseLargeIcons(bool value);

    // Centres the handle on the whole-unit position of the time along the track.
    void setProgress(double seconds);
    double progress() const { return m_progress; }

    // "0xD2B48C" as a colour; black for text that is not one.
    static QColor colourFromHex(const QString &text);

    QWidget *grpMarkers;
    QWidget *rctOutline;
    QLabel *imgProgress;

signals:
    void scrub(const SurfaceVideoPlayerProgressBarScrubEvent &event);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void layoutParts();
    void loadHandle();
    bool isOnHandle(const QPointF &position) const;
    bool isOnTrack(const QPointF &position) const;
    void sendScrub(const QPointF &position);

    double m_totalLength = 0;
    QString m_backgroundColourMarkers;
    QString m_backgroundColourClicks;
    bool m_useLargeIcons = false;
    double m_progress = 0;
    bool m_pressedOnTrack = false;
};
