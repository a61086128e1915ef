#pragma once

#include <QString>
#include <QStringList>

// iPhones whose screen has a notch, known by the model identifier in the operating-system
// text, and the extra room the action bar and the tab bar get on them (layout units).
class NotchedIPhone
{
public:
    NotchedIPhone() = delete;

    static const QStringList &modelIdentifiers();
    // Case-sensitive; the identifier may stand anywhere in the text.
    static bool isIphoneWithNotch(const QString &osText);
    // 22 x (screen DPI / 160 - 1), fraction cut off; 0 on other devices.
    static int iPhoneNotchActionBarPaddingTop(const QString &osText, double screenDPI);
    // 15 x (screen DPI / 160 - 1), fraction cut off; 0 on other devices.
    static int iPhoneNotchTabBarPaddingBottom(const QString &osText, double screenDPI);
};
