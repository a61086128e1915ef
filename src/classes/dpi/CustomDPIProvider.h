#pragma once

#include <QString>

// Chooses the density class the app is scaled to (160, 240, 320, 480 or 640) from what
// the device tells: iPads and iPhones by their screen's pixel size, every other device by
// its screen DPI.
class CustomDPIProvider
{
public:
    CustomDPIProvider(const QString &osText, int screenWidth, int screenHeight, double screenDPI);

    int runtimeDPI() const { return m_runtimeDPI; }

    static int classify(const QString &osText, int screenWidth, int screenHeight, double screenDPI);

private:
    int m_runtimeDPI;
};
