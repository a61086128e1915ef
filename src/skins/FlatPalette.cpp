#include "FlatPalette.h"

#include <QWidget>

void FlatPalette::setTextColor(QWidget *widget, const QColor &colour, const QString &otherDeclarations)
{
    widget->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()) + otherDeclarations);
}
