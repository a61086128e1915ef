#include "OtherAppsRow.h"

#include "OtherAppsView.h"
#include "views/shared/ScreenControls.h"
#include "platform/LayoutMetrics.h"
#include "skins/FlatPalette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace ScreenControls;
using LayoutMetrics::pixels;

OtherAppsRow::OtherAppsRow(const OtherApp &data, const OtherAppsView &owner, QWidget *parent)
    : QWidget(parent)
    , separator(new QWidget)
    , group(new QWidget)
    , imgIcon(new QLabel)
    , lblName(new QLabel(data.name()))
    , lblDescription(new QLabel(data.description()))
    , imgArrow(new QLabel)
    , m_data(data)
{
    setUpParts(data, owner);
    layOutRow();

    // The list draws the selection; the row stays see-through and leaves the mouse to the list.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OtherAppsRow::setUpParts(const OtherApp &data, const OtherAppsView &owner)
{
    separator->setFixedHeight(qMax(1, pixels(1)));
    separator->setStyleSheet(QStringLiteral("background: %1;").arg(FlatPalette::rule().name()));

    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setPixmap(data.icon().pixmap());
    imgIcon->setFixedSize(imgIcon->pixmap().isNull() ? QSize(pixels(57), pixels(57)) : imgIcon->pixmap().size());
    imgArrow->setObjectName(QStringLiteral("imgArrow"));
    imgArrow->setPixmap(owner.iconRightArrow.pixmap());

    lblName->setObjectName(QStringLiteral("lblName"));
    lblName->setTextFormat(Qt::PlainText);
    lblName->setWordWrap(true);
    LayoutMetrics::setTextSize(lblName, LayoutMetrics::TEXT_BODY, true);
    FlatPalette::setTextColor(lblName, FlatPalette::bodyText());
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setTextFormat(Qt::PlainText);
    lblDescription->setWordWrap(true);
    LayoutMetrics::setTextSize(lblDescription, LayoutMetrics::TEXT_SMALL);
    FlatPalette::setTextColor(lblDescription, FlatPalette::secondaryText());
}

void OtherAppsRow::layOutRow()
{
    auto *texts = new QVBoxLayout;
    texts->setSpacing(pixels(2));
    texts->addStretch(1);
    texts->addWidget(lblName);
    texts->addWidget(lblDescription);
    texts->addStretch(1);
    auto *row = new QHBoxLayout(group);
    using namespace LayoutMetrics;
    row->setContentsMargins(pixels(SPACING), pixels(GAP), pixels(SPACING), pixels(GAP));
    row->setSpacing(pixels(SPACING));
    row->addWidget(imgIcon, 0, Qt::AlignVCenter);
    row->addLayout(texts, 1);
    row->addWidget(imgArrow, 0, Qt::AlignVCenter);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(separator);
    layout->addWidget(group);
}
