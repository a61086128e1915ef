#include "ConsoleControls.h"

#include "platform/DensityImage.h"
#include "skins/FlatButtonSkins.h"
#include "skins/InitialFadeScrollerSkin.h"
#include "views/private_zone/StudyScreenControls.h"
#include "views/public_zone/PublicZoneControls.h"

#include <QColor>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScroller>
#include <QVBoxLayout>

namespace ConsoleControls {

void setUpPrevNext(QPushButton *btnPrev, QPushButton *btnNext, const DensityImage &leftChevron,
                   const DensityImage &rightChevron)
{
    StudyScreenControls::setIcon(btnPrev, leftChevron);
    StudyScreenControls::setIcon(btnNext, rightChevron);
    setSkin<FlatButtonWithLeftIconSkin>(btnPrev);
    setSkin<FlatButtonWithRightIconSkin>(btnNext);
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
    footer->setObjectName(footerName);
    PublicZoneControls::setBackground(footer, QColor(0xE4E8EC));
    auto *moves = new QHBoxLayout(footer);

    auto *column = new QVBoxLayout(screen);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(vgMain, 1);
    column->addWidget(footer);
    return moves;
}

} // namespace ConsoleControls
