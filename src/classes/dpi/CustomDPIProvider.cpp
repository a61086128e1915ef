#include "CustomDPIProvider.h"

#include <algorithm>

CustomDPIProvider::CustomDPIProvider(const QString &osText, int screenWidth, int screenHeight, double screenDPI)
    : m_runtimeDPI(classify(osText, screenWidth, screenHeight, screenDPI))
{
}

int CustomDPIProvider::classify(const QString &osText, int screenWidth, int screenHeight, double screenDPI)
{
    const int longer = std::max(screenWidth, screenHeight);
    if (osText.contains(QLatin1String("iPad")))
        return longer > 2000 ? 480 : 240;
    if (osText.contains(QLatin1String("iPhone"))) {
        if (longer >= 1920)
            return 480;
        if (longer >= 960)
            return 320;
        return 160;
    }
    if (screenDPI >= 530)
        return 640;
    if (screenDPI >= 480)
        return 480;
    if (screenDPI >= 320)
        return 320;
    if (screenDPI >= 240)
        return 240;
    return 160;
}
