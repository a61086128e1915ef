#include "Popups.h"

#include "BusySpinner.h"
#include "PopupSkin.h"
#include "platform/LayoutMetrics.h"
#include "platform/RuntimeDPI.h"
#include "skins/FlatButtonSkins.h"
#include "skins/FlatPalette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

namespace {
QPushButton *makeButton(const char *name, const QString &text)
{
    auto *button = new QPushButton(text);
    button->setObjectName(QLatin1String(name));
    button->setMinimumHeight(RuntimeDPI::toPixels(40));
    setSkin<FlatButtonNoIconSkin>(button);
    return button;
}

QHBoxLayout *buttonRow(QWidget *content)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(LayoutMetrics::pixels(LayoutMetrics::SPACING));
    static_cast<QBoxLayout *>(content->layout())->addLayout(row);
    return row;
}
} // namespace

AlertPopup::AlertPopup(PopupHost &host)
    : PopupBase(host, new AlertPopupSkin(nullptr), QStringLiteral("popupBackground"), true)
    , btnOk(makeButton("btnOk", QStringLiteral("OK")))
{
    m_alertPlacement = true;
    m_defaultButton = btnOk;
    m_dismissButton = btnOk;
    buttonRow(content())->addWidget(btnOk);
    connect(btnOk, &QPushButton::clicked, this, [this] { closePopup(false); });
}

void AlertPopup::show(const QString &message, const QString &buttonText, PopupCallback callback)
{
    m_buttonText = buttonText;
    callbackOk = std::move(callback);
    btnOk->setText(buttonText);
    openWith(message, true);
}

void AlertPopup::closeNotice(bool)
{
    run(callbackOk);
}

ConfirmPopup::ConfirmPopup(PopupHost &host)
    : PopupBase(host, new ConfirmPopupSkin(nullptr), QStringLiteral("popupBackground"), true)
    , btnYes(makeButton("btnYes", QStringLiteral("Yes")))
    , btnNo(makeButton("btnNo", QStringLiteral("No")))
{
    QHBoxLayout *row = buttonRow(content());
    row->addWidget(btnYes);
    row->addWidget(btnNo);
    connect(btnYes, &QPushButton::clicked, this, [this] { closePopup(true); });
    connect(btnNo, &QPushButton::clicked, this, [this] { closePopup(false); });
    m_dismissButton = btnNo; // no default: a yes is never given by Return alone
}

void ConfirmPopup::show(const QString &message, PopupCallback yes, PopupCallback no)
{
    callbackYes = std::move(yes);
    callbackNo = std::move(no);
    openWith(message, true);
}

void ConfirmPopup::closeNotice(bool commit)
{
    run(commit ? callbackYes : callbackNo);
}

QueryPopup::QueryPopup(PopupHost &host)
    : PopupBase(host, new QueryPopupSkin(nullptr), QStringLiteral("popupBackground"), true)
    , btnOption1(makeButton("btnOption1", QString()))
    , btnOption2(makeButton("btnOption2", QString()))
{
    QHBoxLayout *row = buttonRow(content());
    row->addWidget(btnOption1);
    row->addWidget(btnOption2);
    connect(btnOption1, &QPushButton::clicked, this, [this] { closePopup(true); });
    connect(btnOption2, &QPushButton::clicked, this, [this] { closePopup(false); });
    m_dismissButton = btnOption2; // no default: neither option is the one Return should choose
}

void QueryPopup::show(const QString &message, const QString &option1Text, const QString &option2Text,
                      PopupCallback option1, PopupCallback option2)
{
    btnOption1->setText(option1Text);
    btnOption2->setText(option2Text);
    callbackOption1 = std::move(option1);
    callbackOption2 = std::move(option2);
    openWith(message, true);
}

void QueryPopup::closeNotice(bool commit)
{
    run(commit ? callbackOption1 : callbackOption2);
}

BusyIndicatorPopup::BusyIndicatorPopup(PopupHost &host)
    : PopupBase(host, new BusyIndicatorPopupSkin(nullptr), QStringLiteral("popupBackgroundBusyIndicator"), false)
    , indicator(new BusySpinner)
    , btnOk(makeButton("btnOk", QString()))
{
    m_busyPlacement = true;
    auto *column = static_cast<QBoxLayout *>(content()->layout());
    column->insertWidget(0, indicator, 0, Qt::AlignHCenter);
    FlatPalette::setTextColor(lblMessage, Qt::white);
    column->addWidget(btnOk);
    connect(btnOk, &QPushButton::clicked, this, [this] { closePopup(false); });
    // Only while its button shows: without one there is nothing to do but wait.
    m_defaultButton = btnOk;
    m_dismissButton = btnOk;
}

void BusyIndicatorPopup::show(const QString &message, const QString &buttonText, PopupCallback callback)
{
    m_buttonText = buttonText;
    callbackOk = std::move(callback);
    btnOk->setText(buttonText);
    // No button to show while nothing can be done but wait.
    btnOk->setVisible(!buttonText.isEmpty());
    openWith(message, false);
}

void BusyIndicatorPopup::closeNotice(bool)
{
    run(callbackOk);
}
