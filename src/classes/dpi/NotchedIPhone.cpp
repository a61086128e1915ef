#include "NotchedIPhone.h"

#include <cmath>

namespace {
int padding(double factor, const QString &osText, double screenDPI)
{
    if (!NotchedIPhone::isIphoneWithNotch(osText))
        return 0;
    return int(std::trunc(factor * (screenDPI / 160.0 - 1.0)));
}
} // namespace

const QStringList &NotchedIPhone::modelIdentifiers()
{
    static const QStringList models{
        QStringLiteral("iPhone10,3"), QStringLiteral("iPhone10,6"), QStringLiteral("iPhone11,8"),
        QStringLiteral("iPhone11,2"), QStringLiteral("iPhone11,4"), QStringLiteral("iPhone11,6"),
        QStringLiteral("iPhone12,1"), QStringLiteral("iPhone12,3"), QStringLiteral("iPhone12,5"),
    };
    return models;
}

bool NotchedIPhone::isIphoneWithNotch(const QString &osText)
{
    for (const QString &model : modelIdentifiers())
        if (osText.contains(model, Qt::CaseSensitive))
            return true;
    return false;
}

int NotchedIPhone::iPhoneNotchActionBarPaddingTop(const QString &osText, double screenDPI)
{
    return padding(22, osText, screenDPI);
}

int NotchedIPhone::iPhoneNotchTabBarPaddingBottom(const QString &osText, double screenDPI)
{
    return padding(15, osText, screenDPI);
}
