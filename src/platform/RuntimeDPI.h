#pragma once

#include <functional>

// The density class the shell lays out and picks pictures by (160, 240, 320, 480 or 640).
// Layouts are written for 160 DPI; sizes are multiplied by scaleFactor(). The class comes
// from a replaceable provider, asked once and then held for the life of the process.
class RuntimeDPI
{
public:
    static int runtimeDPI();
    static double scaleFactor();
    // Layout units to device pixels, rounded.
    static int toPixels(double units);

    // The provider is asked on the first read after it is set.
    static void setProvider(std::function<int()> provider);
    // Fixes the class directly (tests, and the application once it has chosen).
    static void setRuntimeDPI(int dpiClass);
};
