#pragma once

#include <QEvent>
#include <QObject>

// Counts the paint events an object receives, to catch a widget that keeps repainting itself.
class PaintCounter : public QObject
{
public:
    PaintCounter() = default;
    explicit PaintCounter(QObject *watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};
