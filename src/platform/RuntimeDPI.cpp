#include "RuntimeDPI.h"

#include <cmath>

namespace {
std::function<int()> g_provider;
int g_dpi = 0;
} // namespace

int RuntimeDPI::runtimeDPI()
{
    if (g_dpi == 0)
        g_dpi = g_provider ? g_provider() : 160;
    if (g_dpi <= 0)
        g_dpi = 160;
    return g_dpi;
}

double RuntimeDPI::scaleFactor()
{
    return runtimeDPI() / 160.0;
}

int RuntimeDPI::toPixels(double units)
{
    return int(std::lround(units * scaleFactor()));
}

void RuntimeDPI::setProvider(std::function<int()> provider)
{
    g_provider = std::move(provider);
    g_dpi = 0;
}

void RuntimeDPI::setRuntimeDPI(int dpiClass)
{
    g_dpi = dpiClass;
}
