#include "PopupStyle.h"

#include <QHash>

namespace {
QHash<QString, PopupStyle> &styles()
{
    static QHash<QString, PopupStyle> table = {
        {QStringLiteral("popupBackground"), PopupStyle{QColor(0xFFFFFF), 1.0}},
        {QStringLiteral("popupBackgroundBusyIndicator"), PopupStyle{QColor(0x202020), 0.85}},
    };
    return table;
}
} // namespace

PopupStyle PopupStyle::forName(const QString &styleName)
{
    return styles().value(styleName);
}

void PopupStyle::set(const QString &styleName, const PopupStyle &style)
{
    styles().insert(styleName, style);
}
