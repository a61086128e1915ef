#include "OtherAppsView.h"

OtherAppsView::OtherAppsView(QWidget *parent)
    : View(parent)
{
    setTitle(QStringLiteral("Other Apps"));
}
