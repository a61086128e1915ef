#pragma once

#include "platform/ColorMatrixEffect.h"

#include <QList>

class QWidget;

// What the dialogs need of the application: the window they stand over, the screen they open
// over, that screen's action bar, the dimming of everything but the dialogs, and the layout scale.
class PopupHost
{
public:
    virtual ~PopupHost() = default;
    virtual QWidget *popupWindow() const = 0;
    virtual QWidget *activeView() const = 0;
    // Height of the action bar of the view's tab; 0 when onlyWhenVisible and the bar is hidden.
    virtual int actionBarHeightFor(QWidget *view, bool onlyWhenVisible) const = 0;
    // Replaces the application's filter list; an empty list removes the dimming.
    virtual void setApplicationFilters(const QList<ColorMatrix> &filters) = 0;
    virtual qreal layoutScale() const = 0;
};
