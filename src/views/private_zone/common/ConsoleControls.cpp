#include "ConsoleControls.h"

#include "platform/DensityImage.h"
#include "platform/LayoutMetrics.h"
#include "skins/FlatButtonSkins.h"
#include "skins/InitialFadeScrollerSkin.h"
#include "views/shared/ScreenControls.h"

#include <QColor>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScroller>
#include <QVBoxLayout>

namespace ConsoleControls {

void setUpPrevNext(QPushButton *btnPrev, QPushButton *btnNext, const DensityImage &leftChevron,
                   const DensityImage &rightChevron)
{
    ScreenControls::setIcon(btnPrev, leftChevron);
    ScreenControls::setIcon(btnNext, rightChevron);
    setSkin<FlatButtonWithLeftIconSkin>(btnPrev);
    setSkin<FlatButtonWithRightIconSkin>(btnNext);
}

QVBoxLayout *makeContentColumn(QWidget *content, const QString &objectName)
{
    using namespace LayoutMetrics;
    content->setObjectName(objectName);
    ScreenControls::setBackground(content, Qt::white);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(pixels(MARGIN), pixels(MARGIN), pixels(MARGIN), pixels(MARGIN));
    column->setSpacing(pixels(SPACING));
    return column;
}

QHBoxLayout *makeFooter(QWidget *footer, const QString &objectName)
{
    using namespace LayoutMetrics;
    footer->setObjectName(objectName);
    ScreenControls::setBackground(footer, QColor(0xE4E8EC));
    auto *row = new QHBoxLayout(footer);
    row->setContentsMargins(pixels(SPACING), pixels(GAP), pixels(SPACING), pixels(GAP));
    row->setSpacing(pixels(GAP));
    return row;
}

QHBoxLayout *layOutScreen(QWidget *screen, QScrollArea *vgMain, QWidget *content, const QString &footerName)
{
    vgMain->setObjectName(QStringLiteral("vgMain"));
    vgMain->setWidget(content);
    vgMain->setWidgetResizable(true);
    vgMain->setFrameShape(QFrame::NoFrame);
    vgMain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScroller::grabGesture(vgMain->viewport(), QScroller::LeftMouseButtonGesture);
    new InitialFadeScrollerSkin(vgMain);

    auto *footer = new QWidget;
    QHBoxLayout *moves = makeFooter(footer, footerName);

    auto *column = new QVBoxLayout(screen);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(vgMain, 1);
    column->addWidget(footer);
    return moves;
}

} // namespace ConsoleControls
