#include "TestConsoleSummaryView.h"

TestConsoleSummaryView::TestConsoleSummaryView(QWidget *parent)
    : View(parent)
{
    setTitle(QStringLiteral("Summary"));
    setTabBarVisible(false);
}
