#include "StudyScreenControls.h"

#include "components/HorizontalStackedBarChart.h"
#include "platform/DensityImage.h"
#include "platform/RuntimeDPI.h"
#include "skins/FlatButtonSkins.h"
#include "skins/FlatPalette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace StudyScreenControls {

namespace {
int pixels(double units)
{
    return RuntimeDPI::toPixels(units);
}
} // namespace

QString plural(int count)
{
    return count == 1 ? QString() : QStringLiteral("s");
}

HorizontalStackedBarChart *makeMainBar(const QString &objectName)
{
    auto *chart = new HorizontalStackedBarChart;
    chart->setObjectName(objectName);
    chart->setFixedHeight(pixels(28));
    chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return chart;
}

HorizontalStackedBarChart *makeSwatch(const QString &objectName)
{
    auto *chart = new HorizontalStackedBarChart;
    chart->setObjectName(objectName);
    chart->setFixedSize(pixels(16), pixels(16));
    chart->setShowBorder(false);
    return chart;
}

void showSegments(HorizontalStackedBarChart *chart, const BarChartElementList &elements)
{
    chart->setBarChartElements({});
    chart->setBarChartElements(elements);
    chart->refresh();
}

QLabel *makeLabel(const QString &objectName, double size, bool bold)
{
    auto *label = new QLabel;
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    LayoutMetrics::setTextSize(label, size, bold);
    FlatPalette::setTextColor(label, FlatPalette::bodyText());
    return label;
}

QHBoxLayout *makeLegendRow(HorizontalStackedBarChart *swatch, QLabel *count, QLabel *text)
{
    count->setWordWrap(false);
    count->setMinimumWidth(pixels(30));
    count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(pixels(LayoutMetrics::GAP));
    row->addWidget(swatch, 0, Qt::AlignVCenter);
    row->addWidget(count, 0, Qt::AlignVCenter);
    row->addWidget(text, 1, Qt::AlignVCenter);
    return row;
}

QPushButton *makeButton(const QString &objectName, const QString &text, const QString &accessibleName)
{
    auto *button = new QPushButton(text);
    button->setObjectName(objectName);
    if (!accessibleName.isEmpty())
        button->setAccessibleName(accessibleName);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void setIcon(QPushButton *button, const DensityImage &image)
{
    const QPixmap icon = image.pixmap();
    button->setIcon(QIcon(icon));
    button->setIconSize(icon.size() / icon.devicePixelRatio());
}

QPushButton *makeIconButton(const DensityImage &icon, const QString &accessibleName, const QString &objectName)
{
    auto *button = new QPushButton;
    button->setObjectName(objectName);
    button->setAccessibleName(accessibleName);
    button->setToolTip(accessibleName);
    setIcon(button, icon);
    button->setCursor(Qt::PointingHandCursor);
    setSkin<FlatButtonSkin>(button);
    return button;
}

} // namespace StudyScreenControls
