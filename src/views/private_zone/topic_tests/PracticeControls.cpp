#include "PracticeControls.h"

#include "platform/DensityImage.h"
#include "views/public_zone/PublicZoneControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using PublicZoneControls::pixels;

namespace PracticeControls {

namespace {
QLabel *makeText(const QString &objectName, int pixelSize, bool bold, const char *color)
{
    auto *label = new QLabel;
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText); // names and covers texts come from the database
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPixelSize(pixels(pixelSize));
    font.setBold(bold);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(color)));
    return label;
}
} // namespace

QLabel *makeNameLabel(const QString &objectName)
{
    return makeText(objectName, 16, true, "#222222");
}

QLabel *makeDetailLabel(const QString &objectName)
{
    return makeText(objectName, 13, false, "#5F6B77");
}

QLabel *makeArrow(const DensityImage &icon)
{
    auto *label = new QLabel;
    label->setObjectName(QStringLiteral("imgItemRight"));
    label->setPixmap(icon.pixmap());
    return label;
}

QWidget *makeRule(const QString &objectName)
{
    auto *rule = new QWidget;
    rule->setObjectName(objectName);
    rule->setFixedHeight(qMax(1, pixels(1)));
    rule->setAttribute(Qt::WA_StyledBackground);
    rule->setStyleSheet(QStringLiteral("background: #DDDDDD;"));
    return rule;
}

QHBoxLayout *makeRowLayout(QWidget *group)
{
    auto *row = new QHBoxLayout(group);
    row->setContentsMargins(pixels(10), pixels(8), pixels(10), pixels(8));
    row->setSpacing(pixels(10));
    return row;
}

QPushButton *makeIconBackButton()
{
    QPushButton *button = PublicZoneControls::makeBackButton();
    button->setText(QString());
    button->setAccessibleName(QStringLiteral("Back"));
    return button;
}

} // namespace PracticeControls
