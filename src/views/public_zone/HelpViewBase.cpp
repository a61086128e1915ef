#include "HelpViewBase.h"

#include "PLVRMultipleChoiceQuestions.h"
#include "PublicZoneControls.h"
#include "skins/InitialFadeScrollerSkin.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScroller>
#include <QVBoxLayout>

using namespace PublicZoneControls;

HelpViewBase::HelpViewBase(QWidget *parent)
    : View(parent)
    , btnBack(makeBackButton())
    , app(PLVRMultipleChoiceQuestions::app())
    , scroller1(new QScrollArea)
    , layout1(nullptr)
{
    setTitle(QStringLiteral("Help"));
    setTabBarVisible(false);
    setLeftContent({btnBack});
    connect(btnBack, &QPushButton::clicked, this, &HelpViewBase::btnBack_clickHandler);

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("helpContent"));
    content->setStyleSheet(QStringLiteral("#helpContent { background: white; }"));
    layout1 = new QVBoxLayout(content);
    layout1->setContentsMargins(pixels(16), pixels(16), pixels(16), pixels(16));
    layout1->setSpacing(pixels(12));
    layout1->addStretch(1);
    scroller1->setObjectName(QStringLiteral("scroller1"));
    scroller1->setWidget(content);
    scroller1->setWidgetResizable(true);
    scroller1->setFrameShape(QFrame::NoFrame);
    scroller1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScroller::grabGesture(scroller1->viewport(), QScroller::LeftMouseButtonGesture);
    new InitialFadeScrollerSkin(scroller1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller1);
}

QLabel *HelpViewBase::addParagraph(const QString &text, const QString &objectName)
{
    QLabel *label = makeParagraph(text, objectName);
    layout1->insertWidget(layout1->count() - 1, label); // above the closing stretch
    return label;
}

void HelpViewBase::btnBack_clickHandler()
{
    if (navigator())
        navigator()->popView();
}
