#include "OtherAppsRow.h"

#include "OtherAppsView.h"
#include "views/shared/ListRowControls.h"
#include "platform/LayoutMetrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace ListRowControls;
using LayoutMetrics::pixels;

OtherAppsRow::OtherAppsRow(const OtherApp &data, const OtherAppsView &owner, QWidget *parent)
    : QWidget(parent)
    , separator(makeRule(QStringLiteral("lnTop")))
    , group(new QWidget)
    , imgIcon(new QLabel)
    , lblName(makeNameLabel(QStringLiteral("lblName")))
    , lblDescription(makeDetailLabel(QStringLiteral("lblDescription")))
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
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setPixmap(data.icon().pixmap());
    imgIcon->setFixedSize(imgIcon->pixmap().isNull() ? QSize(pixels(57), pixels(57)) : imgIcon->pixmap().size());
    imgArrow->setObjectName(QStringLiteral("imgArrow"));
    imgArrow->setPixmap(owner.iconRightArrow.pixmap());

    lblName->setText(data.name());
    lblDescription->setText(data.description());
}

void OtherAppsRow::layOutRow()
{
    auto *texts = new QVBoxLayout;
    texts->setSpacing(pixels(2));
    texts->addStretch(1);
    texts->addWidget(lblName);
    texts->addWidget(lblDescription);
    texts->addStretch(1);
    QHBoxLayout *row = makeRowLayout(group);
    row->addWidget(imgIcon, 0, Qt::AlignVCenter);
    row->addLayout(texts, 1);
    row->addWidget(imgArrow, 0, Qt::AlignVCenter);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(separator);
    layout->addWidget(group);
}
