#include "SAMockTestsHomeView.h"

SAMockTestsHomeView::SAMockTestsHomeView(QWidget *parent)
    : View(parent)
{
    setTitle(QStringLiteral("Mock Tests"));
}
