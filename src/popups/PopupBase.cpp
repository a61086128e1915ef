#include "PopupBase.h"

#include "PopupSkin.h"
#include "platform/Guard.h"
#include "platform/LayoutMetrics.h"
#include "platform/RuntimeDPI.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>

const QList<ColorMatrix> PopupBase::DIM_FILTERS = {
    ColorMatrix{{{0.3086, 0.6094, 0.082, 0, 0}, {0.3086, 0.6094, 0.082, 0, 0}, {0.3086, 0.6094, 0.082, 0, 0}, {0, 0, 0, 1, 0}}},
    ColorMatrix{{{1, 0, 0, 0, -150}, {0, 1, 0, 0, -150}, {0, 0, 1, 0, -150}, {0, 0, 0, 1, 0}}},
};

PopupBase::PopupBase(PopupHost &host, PopupSkin *skin, const QString &styleName, bool withScrollArea)
    : ModalPopup(host.popupWindow())
    , m_host(host)
{
    setSkin(skin);
    skin->setStyleName(styleName);
    lblMessage = new QLabel;
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setTextFormat(Qt::PlainText);
    lblMessage->setWordWrap(true);
    LayoutMetrics::setTextSize(lblMessage, LayoutMetrics::TEXT_BODY); // explicit: the scroll area's style sheet stops inheritance
    lblMessage->setAlignment(Qt::AlignCenter);
    if (withScrollArea) {
        scr = new QScrollArea;
        scr->setObjectName(QStringLiteral("scr"));
        scr->setFrameShape(QFrame::NoFrame);
        // A resizable scroll widget keeps the label at least as tall as the scroll area.
        scr->setWidgetResizable(true);
        scr->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scr->setWidget(lblMessage);
        scr->setStyleSheet(QStringLiteral("background: transparent;"));
        content()->layout()->addWidget(scr);
    } else {
        content()->layout()->addWidget(lblMessage);
    }
    connect(this, &ModalPopup::closed, this, [this](bool commit, const QVariant &) { closeNotice(commit); });
}

QWidget *PopupBase::content() const
{
    return skin()->contentGroup();
}

void PopupBase::run(const PopupCallback &callback)
{
    if (callback)
        guard("dialog callback", callback);
}

void PopupBase::openWith(const QString &message, bool dims)
{
    m_message = message;
    lblMessage->setText(message);
    if (dims)
        m_host.setApplicationFilters(DIM_FILTERS);
    open(m_host.activeView());
}

void PopupBase::closePopup(bool commit, const QVariant &data)
{
    m_host.setApplicationFilters({});
    close(commit, data);
}

void PopupBase::keyPressEvent(QKeyEvent *event)
{
    const auto press = [event](QPushButton *button) {
        if (button && button->isVisible() && button->isEnabled())
            button->click();
        event->accept();
    };
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
        press(focused && isAncestorOf(focused) ? focused : m_defaultButton);
        return;
    }
    case Qt::Key_Escape:
        press(m_dismissButton);
        return;
    default:
        ModalPopup::keyPressEvent(event);
    }
}

void PopupBase::resizeElements()
{
    QWidget *view = parentView();
    QWidget *window = m_host.popupWindow();
    if (!view || !window || !skin())
        return;
    const int W = view->width();
    const int H = view->height();
    const int B = m_host.actionBarHeightFor(view, m_alertPlacement);
    const int x0 = view->mapTo(window, QPoint(0, 0)).x();
    if (m_busyPlacement) {
        const qreal scale = m_host.layoutScale();
        const int w = int(250 * scale);
        const int h = int(140 * scale);
        skin()->setGeometry(x0 + (W - w) / 2, (H - h) / 2 + B / 2, w, h);
        return;
    }
    const int width = int(0.8 * W);
    QLayout *column = content()->layout();
    int height = column->hasHeightForWidth() ? column->heightForWidth(width) : column->sizeHint().height();
    if (scr) {
        // The message scrolls within the dialog once it is taller than the room there is.
        const int chromeRoom = height - scr->sizeHint().height();
        // The label is as wide as the dialog less its margins; the dialog keeps a margin's width
        // clear above and below it.
        const int margins = 2 * LayoutMetrics::pixels(LayoutMetrics::MARGIN);
        const int messageHeight = lblMessage->heightForWidth(width - margins);
        height = qMin(chromeRoom + messageHeight + RuntimeDPI::toPixels(4), H + B - margins);
        height = qMax(height, column->minimumSize().height());
    }
    skin()->setGeometry(x0 + (W - width) / 2, (H - height) / 2 + B / 2, width, height);
}
