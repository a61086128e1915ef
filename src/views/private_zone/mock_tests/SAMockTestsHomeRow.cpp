/*
 * Builds one row of the recent mock tests, entirely in the constructor: the pass result picks the
 * picture, its accessible name and its ground colour, and the date text fills the rest of the
 * width. Nothing here refreshes a row later, so a changed result needs a new row.
 */
#include "views/private_zone/mock_tests/SAMockTestsHomeRow.h"

#include "ButtonIcons.h"
#include "platform/DensityImage.h"
#include "platform/LayoutMetrics.h"
#include "views/shared/ScreenControls.h"
#include "skins/FlatPalette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using LayoutMetrics::pixels;

namespace {
// Made on the first call and then shared, so ten passed tests still build the picture once.
const DensityImage &tick()
{
    static const DensityImage picture = ButtonIcons::tick();
    return picture;
}

const DensityImage &cross()
{
    static const DensityImage picture = ButtonIcons::cross();
    return picture;
}
} // namespace

// data must not be null: the initialisers already read the date text from it. The child widgets
// start without a parent and become children of this row when the layouts are joined at the end.
SAMockTestsHomeRow::SAMockTestsHomeRow(const MockTestPtr &data, QWidget *parent)
    : QWidget(parent)
    , separator(new QWidget)
    , imgIcon(new QLabel)
    , lblDateTaken(new QLabel(data->dateTakenText()))
    , m_data(data)
{
    setObjectName(QStringLiteral("SAMockTestsHomeRow"));
    // A plain QWidget subclass does not paint a style sheet background without this attribute; the
    // auto fill below does the same for a palette colour.
    setAttribute(Qt::WA_StyledBackground);
    setAutoFillBackground(true);
    ScreenControls::setBackground(this, Qt::white);
    // At least one pixel, so the line does not vanish should pixels(1) come to 0.
    separator->setFixedHeight(qMax(1, pixels(1)));
    separator->setStyleSheet(QStringLiteral("background: %1;").arg(FlatPalette::rule().name()));

    // The icon pictures are white on a coloured ground: it takes the row's pass or fail colour.
    const bool passed = data->isPassed();
    imgIcon->setObjectName(passed ? QStringLiteral("imgTick") : QStringLiteral("imgCross"));
    imgIcon->setAccessibleName(passed ? QStringLiteral("Passed") : QStringLiteral("Not passed"));
    imgIcon->setPixmap((passed ? tick() : cross()).pixmap());
    imgIcon->setAlignment(Qt::AlignCenter);
    imgIcon->setFixedSize(pixels(24), pixels(24));
    imgIcon->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px;")
                               .arg((passed ? FlatPalette::green() : FlatPalette::red()).up.name())
                               .arg(pixels(4)));

    lblDateTaken->setObjectName(QStringLiteral("lblDateTaken"));
    lblDateTaken->setTextFormat(Qt::PlainText);
    LayoutMetrics::setTextSize(lblDateTaken, LayoutMetrics::TEXT_BODY);
    FlatPalette::setTextColor(lblDateTaken, FlatPalette::bodyText());

    auto *row = new QHBoxLayout;
    using namespace LayoutMetrics;
    row->setContentsMargins(pixels(SPACING), pixels(GAP), pixels(SPACING), pixels(GAP));
    row->setSpacing(pixels(SPACING));
    row->addWidget(imgIcon, 0, Qt::AlignVCenter);
    row->addWidget(lblDateTaken, 1, Qt::AlignVCenter);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(separator);
    layout->addLayout(row);
    // A tap on a row does nothing: the row leaves the mouse to the list.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}
