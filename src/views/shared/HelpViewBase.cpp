#include "views/shared/HelpViewBase.h"

#include "StudyHost.h"
#include "views/shared/ScreenControls.h"
#include "platform/LayoutMetrics.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace ScreenControls;
using LayoutMetrics::pixels;

HelpViewBase::HelpViewBase(QWidget *parent)
    : View(parent)
    , btnBack(makeBackButton())
    , app(StudyHost::app())
    , scroller1(new QScrollArea)
    , layout1(nullptr)
{
    setTitle(QStringLiteral("Help"));
    setTabBarVisible(false);
    setLeftContent({btnBack});
    connect(btnBack, &QPushButton::clicked, this, &HelpViewBase::btnBack_clickHandler);

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("helpContent"));
    setBackground(content, Qt::white);
    layout1 = new QVBoxLayout(content);
    const int margin = pixels(LayoutMetrics::MARGIN);
    layout1->setContentsMargins(margin, margin, margin, margin);
    layout1->setSpacing(pixels(LayoutMetrics::SPACING));
    layout1->addStretch(1);
    fillWithScroller(this, scroller1, content);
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
